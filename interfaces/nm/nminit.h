#pragma once
// The start-up of the outside job-management link: the hooks of the partner
// register and the job-bag editor, and the invoice's after-save posting step.

namespace NMInit {

void Initialization();

}  // namespace NMInit
