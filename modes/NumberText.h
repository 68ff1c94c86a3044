#pragma once
// Number texts of the dog modes.
#include <string>

namespace modes {

// A single-precision value in the general format of seven significant
// digits: whole numbers print without a decimal point ("74", "0.5", "1E+07").
std::string FloatText(float value);
// Writes it into `out`, reusing its storage.
void SetFloatText(std::string& out, float value);
// The plain decimal form, with a leading minus sign for negatives.
void SetIntText(std::string& out, int value);

}  // namespace modes
