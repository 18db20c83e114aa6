// Moving a container's children: shifting them all, and handing them to another parent.
#pragma once

namespace plevorin {

class TWinControl;

// Adds dTop to the top and dLeft to the left of every direct child, in child order.
void ShiftChildren(TWinControl& container, int dTop, int dLeft);

// Re-parents every direct child to `newParent`, labels made transparent first. Gradient panels
// stay, and so does any child that is `newParent` or holds it (it cannot go inside itself);
// moving to the container itself changes nothing.
void MoveChildrenTo(TWinControl& container, TWinControl& newParent);

}  // namespace plevorin
