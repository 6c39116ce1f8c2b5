#pragma once
// The rubber-stamp settings of the program, read from the options.

#include <QString>

struct TStampData {
    int VIPGumi = 0, ViszontGumi = 0, VegfelGumi = 0, EgyediArasGumi = 0;
    QString VTSZ;
    int gyujtotaska = 76947;
};

namespace DrestovaSpec {

// The program-wide settings the rubber-stamp order forms read.
extern TStampData StampData;
// Reads the six stamp options into StampData.
void StampAdatokBeolvasasa();

}  // namespace DrestovaSpec
