#pragma once
// The editor of one dispatch instruction ("Szállítási cím"): a new line by
// creation mode or an existing line, under the record lock of the line
// while it is open; the save writes the columns the dialog changed (a new
// line all its values) through the routines of ujdiszpo.

#include "dispatch/instructions/ujdiszpo.h"
#include "framework/tervixformdevexunit.h"
#include "ui_ujdiszpoform.h"

#include <QVariantMap>

#include <functional>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;

class TUjDiszpoForm : public TTervixDevExForm, public Ui::TUjDiszpoForm {
    Q_OBJECT
public:
    explicit TUjDiszpoForm(QObject* AOwner = nullptr);
    ~TUjDiszpoForm() override;

    // The instruction's row; -1 opens an empty result.
    void Megnyitas(int Kod);
    // Each show: the label texts, the type rule, the job bag's orders and
    // article lines, the partner of the address list.
    void DialogusMutatas();
    // Before the caller saves or cancels: an order only on type 3.
    void DialogusBezaras();
    // The OK checks in their order; true closes the dialog with OK.
    bool OkEllenorzes();
    void btnOkClick();
    void btnMegsemClick();
    void TipusKenyszerites();
    void DatumNoveles(int Nap);
    void HataridoreClick();
    void CikkTorlesClick();
    void CikkValasztas();
    void MegrendeloClick();
    // The address of the chosen subcontractor order's partner.
    void AlvallalkozonakClick();
    // "Mentés alapértelmezettként": shown when the line's package-label
    // template or pallet label differs from the ordering partner's; the click
    // stores the differing ones as the partner's after the question.
    void MentesAlapLathatosag();
    void MentesAlapClick();
    void ElozoAlapjanClick();
    void KalkAlapjanClick();
    void LeirasMindClick();
    void HataridoElhagyas();
    // The tariff field's colour by the road-freight list.
    void VtszSzin();
    void CimkeSzovegek();
    // "Csomagkísérő:" and "Gyűjtőcímke:": the row saved after the question,
    // then the bundle-label dialog on it, written back into the row.
    void CimkeGombClick(bool Gyujto);
    // The partner and contact picked in the partner register.
    void PartnerClick();
    // The address list of the partner (of the subcontractor order on type 3).
    void CimekClick();
    void UjUzenetClick();
    void RaklapSablonClick();

    // The values of the open row by column.
    QVariantMap Ertekek() const;

    TTervixQuery* udDiszpo = nullptr;
    TDataSource* dsDiszpo = nullptr;
    TClientDataSet* Tipusok = nullptr;
    TTervixQuery* Rendelesek = nullptr;
    TTervixQuery* Cikkek = nullptr;
    TTervixQuery* RaklapCimkek = nullptr;
    // A label button saved the row during the dialog: "Mégsem" answers OK.
    bool VoltMentes = false;
    // The partner whose address list "Címek" opens.
    int partner_kod = 0;
    // Saves the row as it stands during the dialog (the caller's write) and
    // answers its key; the row is then reopened in edit state.
    std::function<int()> KozbenMentes;
    // The values the caller's save compares with.
    QVariantMap Elotte;

private:
    int Taska() const;
    void MentesAlapCimkek(bool& Cimke, bool& Raklap) const;
    void Mezo(const char* Nev, const QVariant& Ertek);
};

namespace UjDiszpo {

// A new instruction of the mode for job bag Taska (szam); Forras is the
// line copied (modes 1 and 2), TaskaCikk the article line (0: none). True
// with the key in UjKod when saved; false when cancelled or the line to
// copy is missing.
bool DiszpoFelvitel(int Taska, TUjDiszpoMod Mod, int& UjKod, double Pld, int Forras, int TaskaCikk);
// Edits instruction Kod under its record lock (a second editor is refused
// with the holder); true when saved. Kod 0 answers false at once.
bool DiszpoSzerkesztes(int Kod);

// The one editor, made on first use.
TUjDiszpoForm* UjDiszpoFormPeldany();
void UjDiszpoFormFelszabaditas();

}  // namespace UjDiszpo
