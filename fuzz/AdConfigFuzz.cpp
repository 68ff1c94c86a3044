// libFuzzer target: the local-file cipher and both configuration readers on
// arbitrary input. Any crash, leak or sanitizer report is a failure.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AdConfigDocument.h"
#include "ads/AdIDs.h"
#include "ads/CorvaneAds.h"
#include "ads/StringCipher.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  eng::ResetProgram();
  eng::World world;
  EncryptStringSample::StringCipher::Decrypt(text, ZibAdSdk::AdIDs::Cipher_Passwords.get());
  ZibAdSdk::ReadStartupDocument(text);
  ZibAdSdk::ReadFullDocument(text);
  ZibAdSdk::CorvaneAds::decryptID(text);
  return 0;
}
