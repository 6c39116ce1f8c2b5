#pragma once
// The paper merchant link of the program run: the remembered sign-in and
// the set-up of a client, the translation between own articles and the
// merchant's article numbers (idegencikk), the merchant's stock, price and
// delivery date of articles, the delivery-date check of order lines, and
// the article information window.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_papyruscikkinfov40.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QDoubleSpinBox;
class QTabWidget;
class QWidget;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TFields;
class TPapyrus40_Kezelo;
class TTervixQuery;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
struct TSkuFieldDef {
    QString FieldName, FieldCaption, FieldType;
};

class Tfrm_PapcikkinfoV40 : public TTervixDevExForm, public Ui::Tfrm_PapcikkinfoV40 {
    Q_OBJECT
public:
    explicit Tfrm_PapcikkinfoV40(QObject* AOwner = nullptr);
    ~Tfrm_PapcikkinfoV40() override;

    QString FPapyrusCikkSzam;

    TcxGridDBTableView* tvInfo;

    TTervixQuery* SQL;
    TTervixQuery* PapSQL;
    TClientDataSet* c_info;
    TDataSource *dsSQL, *dsInfo;

    // Steps 1 to 7 of the opening (no showing).
    void Megnyitas(const QString& PapyrusCikkszam, int KertMennyiseg, int Top, int Left);
    void FillArak();

    void b_frissitesClick();
    void BitBtn9Click();
    void BitBtn3Click();
    void cxButton1Click();
};

namespace PapyrusCikkInfoV40 {

// The merchant's partner code of the installation: option "Papyrus.PartnerKod".
int PapyrusPartnerKod();

// --- Sign-in and client set-up ---------------------------------------------------------------
void PapyrusKezeloBeallitas(TPapyrus40_Kezelo* Kezelo, int SzallitasiCimId);
void PapyrusBejelentkezes();
// The merchant test switch "/papyrus_teszt" without "/papyrus_elesteszt" (test installations only).
bool TesztUzemmod();
void TesztFiokBeallitas(const QString& Login, const QString& Password);
void JelszoTorles();
// The remembered login (the password is never handed out).
QString BejelentkezettFelhasznalo();
// Forgets login and password (the end of the program run).
void BejelentkezesTorles();

// --- Own and merchant articles ---------------------------------------------------------------
void PapyrusCikkszam(int CikkKod, QString& PapyrusCikkszam);
int SajatCikkKod(const QString& PapyrusCikkszam);

// --- Availability -----------------------------------------------------------------------------
void PapyrusCikkSzallitasiInfo(int SzallitasiCimId, const QString& PapyrusCikkszam, int Mennyiseg, TDateTime& Datum,
                               QString& Deviza, double& Ar);
void CikkSzallitasiInfo(int SzallitasiCimId, int CikkKod, int Mennyiseg, TDateTime& Datum, QString& Deviza, double& Ar);
void PapyrusCikkRaktarInfo(int SzallitasiCimId, const QString& PapyrusCikkszam, int& Keszlet);
void CikkRaktarInfo(int SzallitasiCimId, int CikkKod, int& Keszlet);
void PapyrusCikkekRaktarInfo(int SzallitasiCimId, const QStringList& PapyrusCikkszamok, QList<int>& Keszletek);
void KeszletMezoFeltoltes(int SzallitasiCimId, TDataSet* DataSet, const QString& CikkszamMezo, const QString& KeszletMezo);
void SzallitasiHataridoEllenorzes(TDataSet* DataSet, bool CsakAktualis, const QString& CikkKodMezo,
                                  const QString& MennyisegMezo, const QString& DatumMezo, QString& Uzenet);

// --- The window -------------------------------------------------------------------------------
void PapyrusCikkInfoMegnyitas(const QString& PapyrusCikkszam, int KertMennyiseg, int Top, int Left);
void PapyrusCikkInfo(const QString& PapyrusCikkszam, int KertMennyiseg, int Top, int Left);

void SkuMezoCimkek(TFields* Fields);
TSkuFieldDef SkuMezoDefBeolvasas(const QString& Line);

}  // namespace PapyrusCikkInfoV40
