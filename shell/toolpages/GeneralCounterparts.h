#pragma once
// The General page's shared options and the control each stands for on the
// five tool sheets.
#include <array>
#include <string>
#include <vector>

struct TGeneralCounterpart {
  std::string General;
  std::array<std::string, 5> Tools;  // CSG, BSP, VIS, NETVIS, RAD
};

// Keyed by the General control's name; nullptr for a name without
// counterparts.
const TGeneralCounterpart* FindGeneralCounterpart(const std::string& generalName);
const std::vector<TGeneralCounterpart>& GeneralCounterparts();
