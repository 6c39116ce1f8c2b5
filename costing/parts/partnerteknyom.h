#pragma once
// A partner's default roll finishing (winding and packing, photo mark,
// core, outer diameter or copies per roll): the dialog
// "Tekercs nyomtatás beállítások" that edits them on the partner and can
// copy them into the part being edited, and the defaults of a new roll part.

#include "framework/tervixformdevexunit.h"
#include "ui_partnerteknyom.h"

#include <memory>

class TButton;
class TDataSet;
class TDataSource;
class TTervixQuery;

namespace PartnerTekNyom {

// Opens the dialog on the partner for the part; "A partner nem található!"
// when there is no such partner. True when OK posted the partner.
bool PartnerTekNyomBeallitas(int PartnerKod, TDataSet* Tag);
// A new roll part: two pages, photo mark "-", paper "?", and the partner's
// defaults.
void TekercsesTagAlapertekek(TDataSet* Tag, int PartnerKod);

}  // namespace PartnerTekNyom

class TPartnerTekNyomForm : public TTervixDevExForm, public Ui::TPartnerTekNyomForm {
    Q_OBJECT
public:
    explicit TPartnerTekNyomForm(QObject* AOwner = nullptr);
    ~TPartnerTekNyomForm() override;

    // Opens the partner row; false when it does not exist.
    bool Kotes(int PartnerKod, TDataSet* Tag);
    // "Beállít": after "Valóban felülírja a tag beállításait?" the
    // partner's defaults go into the part.
    void BeallitClick();
    void OkClick();
    void MegsemClick();

    TDataSource* dsPartner;
    TTervixQuery* Partner;

private:
    TDataSet* FTag = nullptr;
};
