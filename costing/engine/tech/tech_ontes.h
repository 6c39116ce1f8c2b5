#pragma once
// Film casting (technology 51): a PE film cast onto a web ordered in running
// units; the machine is priced by time.

class TKalkMotor;

namespace KalkMotor {

void OntesTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
