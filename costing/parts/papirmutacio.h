#pragma once
// Paper variants of a roll-fed part (rows of tagpapir): the copies still to
// give, the variant's weight, the buttons of the variants dialog that write
// ("Új papír"/"Módosítás" through the roll paper picker, "Maradék",
// "Végére", "Számol") and the stock calculator that turns kilograms into
// sheets and copies.

#include "framework/tervixformdevexunit.h"
#include "ui_papirmutacio.h"
#include "ui_papirmutacio2.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class TButton;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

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

// Opens the variants dialog on the part, modally.
void PapirMutaciok(TDataSet* Tag);
// Opens the stock calculator on the part's variant, modally.
void PapirMutacioSzamolo(TDataSet* Tag, TDataSet* Variant);

}  // namespace PapirMutacio

// "Papír mutációk": the variants of a roll-fed part.
class TPapirMutacioForm : public TTervixDevExForm, public Ui::TPapirMutacioForm {
    Q_OBJECT
public:
    explicit TPapirMutacioForm(QObject* AOwner = nullptr);
    ~TPapirMutacioForm() override;

    // Binds the dialog to the part and opens its variants; "Géptermi:" and
    // "Kötészeti:" only with the part's fixzu.
    void Kotes(TDataSet* Tag);
    void UjClick(bool Modositas);
    void MasolasClick();
    void TorlesClick();
    void MaradekClick();
    void VegereClick();
    // Posts the part, the variants and the calculation, costs the
    // calculation and reopens the part (in edit) and the variants.
    void SzamolClick();
    // The part's computed roll width into the variant.
    void TPapirxClick();

    TTervixQuery* TagPapir;
    TDataSource *dsTag, *dsTagPapir;
    TcxGridDBTableView* TableView1;

protected:
    void DoClose(TCloseAction& Action) override;

private:
    TDataSet* FTag = nullptr;
};

// "Papír mutáció": kilograms in stock into sheets and copies.
class TPapirMutacio2Form : public TTervixDevExForm, public Ui::TPapirMutacio2Form {
    Q_OBJECT
public:
    explicit TPapirMutacio2Form(QObject* AOwner = nullptr);
    ~TPapirMutacio2Form() override;

    void Kotes(TDataSet* Tag, TDataSet* Variant);
    void SzamolClick();

private:
    TDataSet *FTag = nullptr, *FVariant = nullptr;
};
