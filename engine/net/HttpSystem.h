#pragma once
// The world's HTTP client: created on first use, polled once a frame after
// the update callbacks, so a request started in a frame can finish in a later
// one. Requests still running when the world goes away end as "cancelled".
#include "engine/core/WorldSystem.h"
#include "engine/net/HttpClient.h"

namespace eng {

class World;

class HttpSystem : public WorldSystem {
 public:
  explicit HttpSystem(World&) {}
  HttpClient& client() { return client_; }
  void FrameUpdate(float) override { client_.Poll(); }

  // The current world's client.
  static HttpClient& Client();

 private:
  HttpClient client_;
};

}  // namespace eng
