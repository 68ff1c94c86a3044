#pragma once
// One driving axis worked by two screen areas, two buttons and the Left and
// Right arrow keys. Each frame, in order:
// - touches (y flipped to top-left origin): one that began in LeftRect sets
//   decrease mode, one in RightRect (tested second) increase mode; one that
//   ended in an area clears that area's flag and zeroes the value;
// - the ramp: increase adds 0.1 while not above 1, decrease takes 0.1 while
//   above -1, publishing the value;
// - the keys: Left works as the left area, Right as the right one.
// The value lives in a static of the concrete control, zeroed at Start.
// A touch that ends outside the area it began in leaves its flag on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Statics.h"
#include "engine/math/Rect.h"

class TouchAxisControl : public eng::Component {
 public:
  eng::Rect LeftRect;
  eng::Rect RightRect;
  std::string lefttex;
  std::string Right;

  float Steeringtemp = 0.0f;
  bool right = false;  // decrease
  bool left = false;   // increase

  void Start() override;
  void Update() override;

  void OnBtnLeftPress();
  void OnBtnRightPress();
  void OnBtnLeftRelease();
  void OnBtnRightRelease();
  // Both flags off and the value 0.
  void Clear();

 protected:
  explicit TouchAxisControl(eng::Static<float>& value) : value_(&value) {}

 private:
  void publish(float v);
  eng::Static<float>* value_;
};
