// A form that keeps the design's aspect: one ratio for both sides of every box, the smaller of
// the two, and the layout centred in the room that the other side leaves.
//
// Internal to the scaler.
#pragma once

#include <cstdint>

#include "morvane/host/form.h"

namespace modMorvane {

// How far a pass moves the controls placed on the form itself right and down, in twips, beyond
// where the ratio puts them; the controls in a container stand where it puts them. 0 and 0 for a
// form that does not keep its aspect.
struct Centring {
  double x = 0;
  double y = 0;
  bool any() const { return x != 0 || y != 0; }
};

// Half the room that a layout at `ratio` leaves along one side of the client area: the client's
// extent now, less the design's client extent times the ratio. The recorded size is the outer
// one, which the ratios divide; the frame (outer less client) is the one the form has had since
// it was first shown, so the design's client extent is the recorded one less the frame of now.
// Less than a twip of room (sizes are reported in whole twips) is the quotient's rounding, and a
// layout larger than the client area stays at the left or top: a control at a negative Left
// would keep it in every later pass.
inline double CentringOffset(double outer, double client, int32_t recorded_outer, double ratio) {
  const double spare = client - (static_cast<double>(recorded_outer) - (outer - client)) * ratio;
  return spare >= 1 ? spare / 2 : 0;
}

// For a form whose options keep its aspect: makes both ratios the smaller one, and gives the
// centring at that ratio of the form's client area now (its Width, ScaleWidth, Height and
// ScaleHeight), against its recorded outer size. A side whose size cannot be read is not
// centred. For any other form the ratios stay and the centring is none.
Centring KeepAspect(morvane::host::Form& frm, int32_t recorded_width, int32_t recorded_height,
                    double& RatioX, double& RatioY);

}  // namespace modMorvane
