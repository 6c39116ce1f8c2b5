#pragma once
// Copies of jobs and parts: which child tables go along with a job or a
// part under the running installation. The copy routines belong to
// TGyekData.

#include <QList>
#include <QString>

namespace GyekDataModule {

// A child table copied row by row under the new parent: the parent column
// holds the owner's code, the key column gets fresh values in its order.
struct TMasolandoTabla {
    QString Tabla;
    QString Szulo;
    QString Kulcs;
};

// The child tables of job (munka) in copy order.
QList<TMasolandoTabla> MunkaGyerekTablak();
// The child tables of a part of technology TechKod in copy order, the
// pictures excepted (only the part's own pictures are copied).
QList<TMasolandoTabla> TagGyerekTablak(int TechKod);

}  // namespace GyekDataModule
