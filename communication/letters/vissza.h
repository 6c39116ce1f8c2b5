#pragma once
// The order-confirmation form of the job bag open in the job-bag editor:
// the confirmation head, its printing parts and price items in memory, the
// preview, and the registration that stores them in visszafo, visszaal and
// vlevelar, mails or shows the letter, queues the portal's XML document and
// writes price and payment back to the job bag.

#include "framework/tervixformdevexunit.h"

#include <functional>

class TClientDataSet;
class TDataSet;
class TTervixQuery;
class TTervixLevelSzotar;

class TVisszaForm : public TTervixDevExForm {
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
    TTervixQuery* visszafo;
    TTervixQuery* visszaal;
    TTervixQuery* vlevelar;

    TButton* BitBtn18;    // "Megnéz"
    TButton* BitBtn1;     // "Létrehoz"
    TButton* BitBtn3;     // "Csak mentés" (Tag 1)
    TButton* BitBtn2;     // "Mégsem"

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

protected:
    void showEvent(QShowEvent* e) override;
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

// Services of other subsystems; unassigned: false, empty, nothing.
// The installation works with the portal (its first feature flag).
extern std::function<bool()> PortalKapcsolatProc;
// Base address of the portal's XML service (the test service in test mode).
extern std::function<QString()> QWXmlSzolgaltatasCimProc;
// The dispatch list of the edited job bag (columns datum, ido, ceg, isz,
// varos, utca, pld, me, tipus).
extern std::function<TDataSet*()> TaskaDiszpoProc;
// The dispatch table of the template letters over a dispatch list, with the
// date, address and quantity headings.
extern std::function<QString(TDataSet* Diszpo, const QString& Datum, const QString& Cim, const QString& Pld)>
    DiszpoTablaHTMLProc;

// Makes the technology controller translate with the form's dictionary.
extern std::function<void(const std::function<QString(const QString&)>& Fordito)> TechKontrollerForditoProc;
// The letter template chooser over the templates, preset to the current
// one; true on OK with the chosen template current.
extern std::function<bool(TDataSet* Sablonok)> LevelSablonValasztasProc;
// The name of the standard sheet size y by x, or empty.
extern std::function<QString(double Y, double X)> MeretNevProc;
// The installation's product type of that code when the product-type
// feature is on and the type is listed: false otherwise.
struct TTermekTipus {
    bool Param1Kell = false, Param2Kell = false;
    QString Param1Nev, Param2Nev;
};
extern std::function<bool(int Kod, TTermekTipus& Tipus)> TermekTipusProc;
// The technology letter lines of a job part, into the part rows.
extern std::function<void(TDataSet* Tag, TDataSet* Levelal)> TechnologiaLevelTetelekProc;
// The hard-cover board parts of a work, into the part rows.
extern std::function<void(int MunkaKod, TDataSet* Levelal)> KTablaLevelTetelekProc;
// The roll information of a roll job part as HTML, its texts through the
// translator; empty when there is nothing to tell.
extern std::function<QString(TDataSet* Tag, double Pld, const std::function<QString(const QString&)>& Fordito,
                             int HegesztesKod, int TermekTipus)>
    TekercsesInfokLevelreProc;

}  // namespace Vissza
