#pragma once
// Paper variants of a roll-fed part (rows of tagpapir): the copies still to
// give, the variant's weight, the buttons of the variants dialog that write
// ("Új papír"/"Módosítás" through the roll paper picker, "Maradék",
// "Végére", "Számol") and the stock calculator that turns kilograms into
// sheets and copies.

#include <QString>

#include <functional>

class TDataSet;
class TTervixQuery;

namespace PapirMutacio {

// The variants of a part, editable, keyed by kod, in kod order.
TTervixQuery* TagPapirQuery(QObject* Owner);
void Nyitas(TTervixQuery* TagPapir, int TagKod);

// The part's quantity minus the copies of its variants; 0 while it has no
// variant copies.
int PapirMutacioPldElteres(TDataSet* Tag);
// ⌈(Niv + Nhozalek + Khozalek) × PapirX/1000 × PapirY/1000 × Papirsuly/1000⌉.
double PapirKg(TDataSet* Variant);

// "Új papír" (Modositas false) and "Módosítás": a new variant gets the
// remaining copies (not below 0) and the part's papiry; the roll paper
// picker (mode 1) then edits it: confirmed posts, cancelled cancels.
bool UjVagyModositas(TTervixQuery* TagPapir, TDataSet* Tag, bool Modositas);
// The roll paper picker the dialog uses (assigned by the registration).
extern std::function<bool(TDataSet* Variant, bool PapirModos)> TekPapirValasztasProc;
// "Maradék": a posted variant of the remaining copies with the part's paper.
void Maradek(TTervixQuery* TagPapir, TDataSet* Tag);
// "Végére": the current variant gets a new key, so it moves to the end,
// in one statement; nothing on an empty list.
void Vegere(TTervixQuery* TagPapir);

// The stock calculator: from a quantity text (kg) the sheets and copies;
// Hiba holds the message when a value is missing.
struct TSzamolas {
    QString Hiba;
    qint64 Ivszam = 0;
    qint64 Pld = 0;
};
// Hatoldalzu: the press's spoilage; Termekszam: products per sheet; Ivszam:
// sheets per copy (forms).
TSzamolas PapirMutacioSzamolas(const QString& Mennyiseg, TDataSet* Variant, double Hatoldalzu, int Termekszam,
                               int Formaszam);

}  // namespace PapirMutacio
