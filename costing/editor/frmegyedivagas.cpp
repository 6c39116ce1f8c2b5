/*
 * Works out how a raw sheet is divided into smaller printed sheets and puts the result into the
 * caller's part row. EgyediVagas drives it: the dialog's three spin boxes are filled from the
 * local settings, the modal result and the counts are checked, Szamitas computes from the row's
 * sheet size, and the row gets the results. The entered values are saved last, so a cancelled
 * dialog leaves both the row and the settings unchanged.
 */
#include "costing/editor/frmegyedivagas.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

const QString CSzakasz = QStringLiteral("Tervix");

}  // namespace

namespace frmEgyediVagas {

TVagas Szamitas(double papirx, double papiry, int HosszuDarab, int RovidDarab, int Korul)
{
    if (HosszuDarab < 1 || RovidDarab < 1)
        throw Exception(QStringLiteral("A vágás darabszáma legalább 1!"));
    // The sides are sorted first, so papirx and papiry may come in either order; vagottx is taken
    // from the short side.
    const double hosszu = std::max(papirx, papiry), rovid = std::min(papirx, papiry);
    TVagas v;
    // The fraction is dropped before the trim is taken off: 700 x 1000 with 2 long pieces, 3 short
    // pieces and a trim of 5 gives vagottx 233 - 5 = 228, vagotty 500 - 5 = 495 and vagas 6.
    v.vagottx = std::trunc(rovid / RovidDarab) - Korul;
    v.vagotty = std::trunc(hosszu / HosszuDarab) - Korul;
    v.vagas = HosszuDarab * RovidDarab;
    return v;
}

}  // namespace frmEgyediVagas

TfrmEgyediVagas::TfrmEgyediVagas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Init();
}

TfrmEgyediVagas::~TfrmEgyediVagas() = default;

// The design is frmegyedivagas.ui.
void TfrmEgyediVagas::Init()
{
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TfrmEgyediVagas::Betoltes()
{
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    // The Y key belongs to the long side and the X key to the short one, as in vagotty and
    // vagottx. The defaults 1, 1 and 0 mean an uncut, untrimmed sheet.
    seHosszu->setValue(ini->ReadInteger(CSzakasz, QStringLiteral("EgyediVagasY"), 1));
    seRovid->setValue(ini->ReadInteger(CSzakasz, QStringLiteral("EgyediVagasX"), 1));
    seKorul->setValue(ini->ReadInteger(CSzakasz, QStringLiteral("EgyediVagasKorul"), 0));
}

void TfrmEgyediVagas::Mentes() const
{
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    ini->WriteInteger(CSzakasz, QStringLiteral("EgyediVagasY"), seHosszu->value());
    ini->WriteInteger(CSzakasz, QStringLiteral("EgyediVagasX"), seRovid->value());
    ini->WriteInteger(CSzakasz, QStringLiteral("EgyediVagasKorul"), seKorul->value());
    ini->UpdateFile();
}

namespace frmEgyediVagas {

void EgyediVagas(TDataSet* Tag)
{
    std::unique_ptr<TfrmEgyediVagas, TFormDeleter> f(CreateForm<TfrmEgyediVagas>(nullptr));
    f->Betoltes();
    // A count below 1 ends like Cancel, so the exception in Szamitas is not reached from here.
    if (f->ShowModal() != mrOk || f->seHosszu->value() < 1 || f->seRovid->value() < 1)
        return;
    const TVagas v = Szamitas(Tag->FieldByName(QStringLiteral("papirx"))->AsFloat(),
                              Tag->FieldByName(QStringLiteral("papiry"))->AsFloat(), f->seHosszu->value(),
                              f->seRovid->value(), f->seKorul->value());
    Tag->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(v.vagottx);
    Tag->FieldByName(QStringLiteral("vagotty"))->SetAsFloat(v.vagotty);
    Tag->FieldByName(QStringLiteral("vagas"))->SetAsFloat(v.vagas);
    f->Mentes();
}

}  // namespace frmEgyediVagas
