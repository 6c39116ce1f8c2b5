#pragma once
// The tariff-code register: every code's VAT rate and the ledger and VAT
// codes of each accounting link, with the columns the installation and its
// switches call for; the per-area editor of the tax-accounting codes and
// the Revolution article-number list belong to it.

#include "framework/tervixformdevexunit.h"
#include "ui_ntax_iranydev_szerk.h"
#include "ui_revo_cikkek.h"
#include "ui_vtszform.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBTextEdit;
class TcxGridDBTableView;

struct TNTAX_IDSZ_Rekord {
    QString Tipus_Kod;
    QString Kontirszamok;
};
// [0 forint, 1 foreign currency][domestic, EU, outside the EU, domestic private person]
using TNTAX_IDSZ_Tabla = std::array<std::array<TNTAX_IDSZ_Rekord, 4>, 2>;

namespace VTSzRegiszter {

bool PartnerKonyvelesiFeladasAktiv();
bool KulcsSoftFeladasAktiv();
bool MegaOraFeladasAktiv();
bool NTAXAktiv();
bool NTAXIranyDevBontas();

inline constexpr const char* KulcsAFADefOpcio = "SZAMLA.INTERFACE.KULCSSZOFT.AFADEF";
inline constexpr const char* MegaOraAFADefOpcio = "SZAMLA.INTERFACE.MEGAORA.AFADEF";


// A VAT-code list option ("kod=nev" lines) into a table kod/NEV.
void AFADefBetoltes(const QString& Opcio, TClientDataSet* Lista);
// The four per-area columns of the row into the table, each list split at
// ";" into exactly four values.
void NTAXIranyDevBetoltes(TDataSet* Sor, TNTAX_IDSZ_Tabla& Tabla);
// Adds the four per-area columns to the view; four editors are bound to the
// same fields, none are left alone, any other number raises.
void NTAXIranyDevOszlopok(TcxGridDBTableView* View, const QList<TcxDBTextEdit*>& Editors, TDataSource* Source);
// The per-area editor on the current row of the register.
void NTAXIranyDevSzerkesztes(TDataSet* Sor);
void RevoCikkekMegnyitas();
void VTSzMegnyitas();

}  // namespace VTSzRegiszter

class TVTSzForm : public TTervixDevExForm, public Ui::TVTSzForm {
    Q_OBJECT
public:
    explicit TVTSzForm(QObject* AOwner = nullptr);
    ~TVTSzForm() override;

    TTervixQuery* q_vtsz;
    TDataSource* ds_vtsz;
    TClientDataSet* cds_kulcs_afa;
    TClientDataSet* cds_megaora_afa;
    TClientDataSet* cds_navid;
    TDataSource* ds_kulcs_afa;
    TDataSource* ds_megaora_afa;
    TDataSource* ds_navid;
    TcxGridDBTableView* cxGrid1DBTableView1;

    // Remembered for the change log.
    QString FAllapot, FKulcs, FLeiras;

    // The lists, the register and the record handlers (FormShow).
    void Megnyitas();
    QString _GetActRecInfo() const;
    void _Log();
    void b_torlesClick();
    void b_exportClick();
    void b_kulcs_afadefClick();
    void FormClose();

private:
    void NTAXCegOszlopBeallitas(int n, const QStringList& cegek);

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_q_vtsz_AfterInsert(TDataSet* d);
    void on_q_vtsz_BeforePost(TDataSet* d);
    void on_q_vtsz_AfterEdit(TDataSet* d);
    void on_q_vtsz_AfterPost(TDataSet*);
    void on_q_vtsz_BeforeDelete(TDataSet* d);
    void on_b_ntax_szerk_clicked();
    void on_b_kamsa_clicked();
    void FormCloseQuery(QObject*, bool& CanClose);

    // The constructor's steps.
    void FoOszlopok();
    void TovabbiOszlopok();
};

class Tfrm_NTAX_IranyDev_Szerk : public TTervixDevExForm, public Ui::Tfrm_NTAX_IranyDev_Szerk {
    Q_OBJECT
public:
    explicit Tfrm_NTAX_IranyDev_Szerk(QObject* AOwner = nullptr);
    ~Tfrm_NTAX_IranyDev_Szerk() override;

    TClientDataSet* cds_ertekek;
    TDataSource* ds_ertekek;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TDataSet* FSor = nullptr;

    // Sixteen rows from the register row.
    void Betoltes(TDataSet* Sor);
    // Trims and joins the values into the row's four columns (left in edit state).
    void b_okClick();
};

// The list of an outside system's article numbers (column "Cikkszám", new
// rows allowed); the Revolution one by default.
class Tfrm_Revo_Cikkek : public TTervixDevExForm, public Ui::Tfrm_Revo_Cikkek {
    Q_OBJECT
public:
    explicit Tfrm_Revo_Cikkek(QObject* AOwner = nullptr);
    Tfrm_Revo_Cikkek(QObject* AOwner, const QString& Tabla, const QString& Cim);
    ~Tfrm_Revo_Cikkek() override;

    TTervixQuery* q_revo;
    TDataSource* ds_revo;
    TcxGridDBTableView* cxGrid1DBTableView1;
    void Megnyitas();
    void b_bezarasClick();
};
