// The option types of the gradient button, with their values in the documented order.
#pragma once

namespace plevorin {

enum class TGradientStyle { gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter,
                            gsHorizCenter };
enum class TTextStyle { tsNormal, tsRaised, tsInset };
enum class TShadeType { stLight, stHeavy };
enum class TPreset { None, GoldCoast, LimeBox, Aluminum, SunRise, BrassedOff };
enum class TJustification { jLeft, jCenter, jRight };

}  // namespace plevorin
