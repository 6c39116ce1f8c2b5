#pragma once
// The order-confirmation form of the job bag open in the job-bag editor:
// the confirmation head, its printing parts and price items in memory, the
// preview, and the registration that stores them in visszafo, visszaal and
// vlevelar, mails or shows the letter, queues the portal's XML document and
// writes price and payment back to the job bag.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_vissza.h"

#include <QHash>
#include <QStringList>

#include <functional>

class QCheckBox;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TTervixLevelSzotar;
class TcxCustomEdit;
class TcxGridDBTableView;
class TdxBarManager;
class TdxBarPopupMenu;
class TdxBarButton;

class TVisszaForm : public TTervixDevExForm, public Ui::TVisszaForm {
    Q_OBJECT
public:
    explicit TVisszaForm(QObject* AOwner = nullptr);
    ~TVisszaForm() override;

    // The job-bag editor's data sets: the job bag row (written back on
    // registration), the work row and the invoice items.
    TDataSet* Taska = nullptr;
    TDataSet* Munka = nullptr;
    TDataSet* Szamla = nullptr;

    TClientDataSet* Vissza;
    TClientDataSet* Levelal;
    TClientDataSet* levelar;
    TTervixQuery* Levelsablon;
    TTervixLevelSzotar* szotaral;
    TTervixQuery* Nev;
    TTervixQuery* Devizak;   // the currencies with their exchange rates
    TTervixQuery* visszafo;
    TTervixQuery* visszaal;
    TTervixQuery* vlevelar;

    TDataSource *dsVissza, *dsLevelal, *dslevelar, *dsNev, *dsLevelsablon;
    // The head's edits (by field) and check boxes (cb_ and the field).
    TcxCustomEdit* Szerkeszto(const QString& Mezo) const;
    QCheckBox* Jelolo(const QString& Mezo) const;
    TcxGridDBTableView* cxGrid1DBTableView1;   // the parts
    TcxGridDBTableView* cxGrid2DBTableView1;   // the other price items
    TdxBarManager* dxBarManager1;
    TdxBarPopupMenu* dxBarPopupMenu1;
    // ear in Ft/db, total in Ft, ear in EUR/db, EUR/1000db, total in EUR, the rate.
    TdxBarButton* dxArGombok[6];

    // The label words of the letter and of the dispatch table.
    QString PldSzo, SzinSzo, OldalSzo, CimSzo, DatumSzo, PeldanySzo;

    // The translation of be in the template's dictionary, or be.
    QString Szo(const QString& be);
    // Proposes the whole confirmation from the job bag; false when the user
    // declined the template choice.
    bool CreateLevel();
    // "Összevon": rebuilds the part rows with identical parts merged.
    void cxButton3Click();
    // The confirmation title from the job bag.
    QString getVisszaigazolasCim();
    // Applies the current template of Levelsablon to the head in edit state.
    void SetSablon();
    void SetHtmlMezo();
    QString GetDiszpoTabla();
    // Queues the portal's XML document of the stored confirmation szam.
    void SaveLeveltoXml(int szam);
    // Registration; Tag 1 stores without mailing ("Csak mentés"). The code
    // of the stored confirmation, 0 when the user stopped.
    int BitBtn1Click(int Tag);
    void BitBtn18Click();
    int TervixTaskaBtn1GetTaskaszam() const;
    void FormShow();
    // The chosen contact of the customer (kod of Nev).
    void DBLookupComboBox1Click(int NevKod);
    // "Utasítások": the job bag's instructions appended to the notes.
    void BitBtn4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // Button 0 picks the signer, button 1 clears it.
    void cxDBButtonEdit1PropertiesButtonClick(int AButtonIndex);
    void cxGrid2Exit();
    void BitBtn20Click();
    void Button2Click();
    void dxBarPopupMenu1Popup();
    // The chosen currency's exchange rate into kiarfolyam.
    void DevValasztas();

protected:
    void showEvent(QShowEvent* e) override;
    void ElrendezesKeszites();
    void FormCreate();
    bool FMegmutatva = false;
    // One part row of the letter from a job part (tag row).
    void TagSor(TDataSet* Tag, TDataSet* Cel, bool Szitaval, bool Nyomda389Szabaly);
    void DoClose(TCloseAction& Action) override;
};

namespace Vissza {

// The portal's XML document of a stored confirmation (encoding declared
// iso-8859-2), as text.
QString TaskalevelXml(int szam);
// One row of the portal link's outgoing XML queue; true.
bool XmlDirektKuldesRogzites(const QString& url, const QString& xml, const QString& azonosito);


// The letter template chooser over the templates, preset to the current
// one; true on OK with the chosen template current.
extern std::function<bool(TDataSet* Sablonok)> LevelSablonValasztasProc;
// The installation's product type of that code when the product-type
// feature is on and the type is listed: false otherwise.
struct TTermekTipus {
    bool Param1Kell = false, Param2Kell = false;
    QString Param1Nev, Param2Nev;
};

// The captions of the price-hint menu: the work's unit price ear and total
// in forint, in euro at the rate (none at a rate of 0 or less) and the rate
// of its date.
QStringList ArTippFeliratok(double Ear, double Total, double Arfolyam, TDateTime ArfolyamDatum);


}  // namespace Vissza
