#pragma once
// The client of the portal's XML web service: one object holds one call at
// a time (request, address, HTTP outcome, the portal's answer code and
// text, the call's send log). Operations never raise for a failed call:
// they return false and leave the code and message in HTTPHibaKod and
// HTTPHibaUzenet (HibaSzoveg_Generalasa for the user).
//
// Requests go as windows-1250 XML over HTTPS with the server certificate
// verified. The logs never hold the "auth" value, the shared words, the
// SMS gateway key or more than the head of a Base64 payload.

#include "platform/core/datetime.h"
#include "portal/qw_urltipusok.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TXMLDocument;
namespace pugi {
class xml_node;
}

using TQWLogProc = std::function<void(const QString&)>;

// The send log above this many request bytes goes to side files.
inline constexpr qsizetype CQWNagyKeresMeret = 0x40000;

struct TQWTaskaTetelUpdateRec {
    int Nyomda = 0;
    int Tetel_Kod = 0;
    QString Taskaszam;
    int Partner_Kod = 0;
    QString Megnevezes;
    int Allapot = 0;
    bool Webre = false;
    int Cimzettkod = 0;
    QString CimzettNev;
    QString Po;
    TDateTime Anyagle = 0;
    QString AnyagleMegj;
    TDateTime Hatarido = 0;
    QString HataridoMegj;
};

struct TQWTeendoRec {
    int Kod = 0;
    int TeendoTipus_Kod = 0;
    int Taska_Kod = 0;
    TDateTime Hatarido = 0;
    QString Szoveg;
};

struct TQWKommentRec {
    int Kod = 0;
    int Hivatkozas_Tipus = 0;
    QString Hivatkozas_Tipus_Nev;
    int Hivatkozas_Tervix_ID = 0;
    int Felhasznalo_QW_ID = 0;
    int Felhasznalo_Tervix_ID = 0;
    QString Felhasznalo_Nev;
    TDateTime Idopont = 0;
    QString Szoveg;
};

struct TQWSMSKuldesRekord {
    int Tetel_Kod = 0;
    QString Cimzett;
    QString Uzenet;
};

struct TQWSMSValaszRekord {
    QString Result, Price, Code, ResultMessage, CharSet, Split, MsgLength;
};

struct TQWNyomdaCegAdatRekord {
    QString Nev, RovidNev, Email, Megr_Fejlec, Megr_Lablec;
    QStringList Imprimalas_Opciok;
    QString Telefon, SupportEmail, SzamlaEmail, MegrendelesEmail, Email_Fejlec, Email_Lablec, PapirKontakt_Nev,
        PapirKontakt_Tel, PapirKontakt_Email, ExeEmail, SeeMe_API_Kod;
};

struct TQWPartnerInvitalasRekord {
    int Partner_Kod = 0;
    TDateTime Partner_Rogzitve = 0;
    QString EmailCim;
    QString Nev;
    bool CsakSzamlaJog = false;
};

struct TQWAddPartnerRekord {
    int Partner_Kod = 0;
    TDateTime Partner_Rogzitve = 0;
    QString Nev, Isz, Varos, Utca, Orszag, SzamlaCegNev, SzamlaIsz, SzamlaVaros, SzamlaUtca, SzamlaOrszag, Adoszam;
};

struct TQWSoftProofRec {
    int Kod = 0;
    int Allapot = 0;
    QString AllapotNev;
    TDateTime Idopont = 0;
    bool Ellenorizve = false;
    int Ellenorzo_Kod = 0;
    QString Ellenorzo_Nev, Ellenorzo_Mobil, Ellenorzo_Telefon;
};

struct TQWFajlRec {
    int Nyomda = 0;
    int Megrendeles = 0;
    QString Taska, Fajlnev, Checksum;
    qint64 FajlMeret = 0;
    int Kod = 0;
    QString URL, Leiras, Megjegyzes, PreflightAllapot;
    int PreflightAllapotKod = 0;
    QString PreflightReport;
};

struct TQWWebDiszpoRekord {
    int Kod = 0;
    int Webes_Kod = 0;
    QVariant Megrendeles_Kod;
    QVariant Taska_Kod;
    QString Cegnev, Varos, Utca, Isz, Orszag, Kontaktnev, Telefon;
    TDateTime Idopont = 0;
    QString Idopont_Megjegyzes;
    QVariant Mennyiseg;
    QString Megjegyzes;
    TDateTime Weben_Modositva = 0;
    bool Torolt = false;
    TDateTime Modositva = 0;
    QString XML;
};

struct TQWLemezAllapotAdatAltetelRekord {
    int Nyomdagep_ID = 0;
    int Darab = 0;
};

struct TQWLemezAllapotAdat {
    int Tetel_Kod = 0;
    QString MunkaCim;
    QList<TQWLemezAllapotAdatAltetelRekord> AlTetelek;
    QVariant Kelt, Hatarido;
    bool Ertejon = false;
    bool Surgosseg = false;
    QString POSzam, Leiras;
    double Ar = 0;
};

struct TQWNyomda_Alceg_Adatok2 {
    int Kod = 0;
    QString Nev;
};

struct TQWKiSzamlaAdatSzamlaCimzettRekord {
    QString Nev, Irsz, Telepules, Utca, Orszag, Email, Nyelv;
};

struct TQWKiSzamlaAPEHFeltoltesRekord {
    int Szamla_Kod = 0;
    int Partner_Kod = 0;
    QString PDFSzamlaKepAsBase64;
    QString APEHXMLAsBase64;
    QString Sorszam;
    TDateTime Kelt = 0;
    TDateTime Fizetesi_Hatarido = 0;
    double BruttoDEV = 0;
    double FizetveDEV = 0;
    QString DevizaNem;
    TQWNyomda_Alceg_Adatok2 Nyomda_Alceg_Adatok2;
    TQWKiSzamlaAdatSzamlaCimzettRekord SzamlaCimzett;
    QStringList MellekletBase64Tomb;
    QStringList SzallitoLevelURLTomb;
};

struct TQWLetoltottSzamlaListaTetel {
    int Kod = 0;
    TDateTime LetoltesDatum = 0;
    QString Felhasznalo;
    QString IPCim;
};

class TDataSet;

class TQWAltalanosIFace_V1_Object : public QObject {
    Q_OBJECT
public:
    explicit TQWAltalanosIFace_V1_Object(QObject* aOwner = nullptr);
    ~TQWAltalanosIFace_V1_Object() override;

    // Stores the log procedure, resets the object and takes the current
    // mode; raises "A QW DEMO mód nem engedélyezett!" under the demo switch.
    void Altalanos_Inicializalas(TQWLogProc aLogProc);
    void Torles(bool ElesetNe);
    void UresXML();

    // The relative address into PlusURL; raises when the mode, the address
    // or the salt word is not usable.
    void SubURL_Elokeszitese(int aNyomda_Kod, const QString& aFunkcioUt, int aElemKod, const QString& aAlfunkcioNev,
                             bool aHashVedelem, const QStringList* aEgyebQueryStringParams, int aFirstNElement);
    QString GetRealURL() const;

    void XML_Kuldes();
    // The caller owns the answer document returned in XMLO.
    bool XML_Kuldes_Ex(TXMLDocument*& XMLO, const QStringList& AcceptTheseCodes = {});
    TXMLDocument* CreateXMLFromEredmeny();
    bool CreateXMLFromEredmenyEx(TXMLDocument*& XMLO);

    QString HibaSzoveg_Generalasa() const;
    bool Vajon_Mentheto_E_Az_XML_Csomag_Log() const { return FQWURLTipus == TQWURLTipus::tqwut_Testing; }

    // --- Operations sending the shop's data -----------------------------
    bool Level_Direkt_Feltoltese(int aNyomda_Kod, TXMLDocument* aKeszXML);
    bool Taska_Tetel_Update(int aNyomda_Kod, const TQWTaskaTetelUpdateRec& aAdat);
    bool TaskaTeendo_Tetel_Feltoltese(int aNyomda_Kod, const TQWTeendoRec& aAdat);
    bool TaskaTeendo_Tetel_Kesz(int aNyomda_Kod, int aTeendo_Kod);
    bool Komment_Tetel_Feltoltese(int aNyomda_Kod, const TQWKommentRec& aAdat);
    bool LemezAllapot_Adat_Update(int aNyomda_Kod, int aTetelKod, int aAllapotKod);
    bool SMS_Kuldes(int aNyomda_Kod, const TQWSMSKuldesRekord& aKuldes_Rekord, TQWSMSValaszRekord& oValaszRekord);
    bool Beallitasok_CegAdatok_Feltoltese(int aNyomda_Kod, const TQWNyomdaCegAdatRekord& aBeallitasok);
    bool PartnerInvitalas_Hivas(int aNyomda_Kod, const TQWPartnerInvitalasRekord& aTetel);
    bool AddPartner_Hivas(int aNyomda_Kod, const TQWAddPartnerRekord& aTetel);

    // --- Operations fetching the customers' data ---------------------------
    // Lists: the identifiers of the waiting items (only the new ones when
    // aCsakUj, else from aMelyiktol on). An item call fills its record only
    // when the whole item was read; a failed read leaves it empty.
    bool GetSoftProof_Tetelek(int aNyomda_Kod, bool aCsakUj, QStringList& oAzonositok, int aMelyiktol);
    bool GetKomment_Tetelek(int aNyomda_Kod, bool aCsakUj, QStringList& oAzonositok, int aMelyiktol);
    bool GetFajl_Tetelek(int aNyomda_Kod, bool aCsakUj, QStringList& oAzonositok, int aMelyiktol);
    bool GetDiszpo_Tetelek(int aNyomda_Kod, bool aCsakUj, QStringList& oAzonositok, int aMelyiktol);
    bool TaskaTeendo_Aktiv_Tetelek(int aNyomda_Kod, QStringList& oAzonositok);
    bool LemezAllapot_Kodok_Lekerese(int aNyomda_Kod, QStringList& oKodok);
    bool GetSoftProof_Tetel(int aNyomda_Kod, int aTetel_Kod, TQWSoftProofRec& oAdat);
    bool GetKomment_Tetel(int aNyomda_Kod, int aTetel_Kod, QString& oPluszLog, TQWKommentRec& oAdat);
    bool GetFajl_Tetel(int aNyomda_Kod, int aTetel_Kod, TQWFajlRec& oAdat);
    bool GetDiszpo_Tetel(int aNyomda_Kod, int aTetel_Kod, QString& oPluszLog, TQWWebDiszpoRekord& oAdat);
    bool LemezAllapot_Adat_Lekerese(int aNyomda_Kod, int aTetelKod, TQWLemezAllapotAdat& oAdat);
    bool SoftProof_Tetel_Letoltve_Jelzes(int aNyomda_Kod, int aTetel_Kod);
    bool Komment_Tetel_Letoltve_Jelzes(int aNyomda_Kod, int aTetel_Kod);
    bool Fajl_Tetel_Letoltve_Jelzes(int aNyomda_Kod, int aTetel_Kod);
    bool Diszpo_Tetel_Letoltve_Jelzes(int aNyomda_Kod, int aTetel_Kod);
    bool LemezAllapot_Adat_Letoltve_Jelzes(int aNyomda_Kod, int aTetelKod);

    // --- Invoices ----------------------------------------------------------
    // Codes 403 and 404 are a success with a warning: the invoice is on the
    // portal, only the customer's e-mail failed.
    bool Szamla_APEH_Feltoltese(int aNyomda_Kod, const TQWKiSzamlaAPEHFeltoltesRekord& aSzamlaRekord,
                                bool& oVanFigyelmeztetes, QString& oAFigyelmeztetes, QString& oValaszPDFBase64,
                                QString& oLetoltesiURL);
    bool Szamla_Letoltottek_Listaja(int aNyomda_Kod, QList<TQWLetoltottSzamlaListaTetel>& oTetelTomb);
    bool Szamla_Letoltott_Tetel_Szinkronban_Van(int aNyomda_Kod, int aTetelKod);
    void NyomdaCeg_Node_Hozzaadasa(const TQWNyomda_Alceg_Adatok2& aNyomdaCegRek, pugi::xml_node aRootNode);

    void Invitalas_Node_Beszurasa(int aNyomda_Kod, const TQWPartnerInvitalasRekord& aTetel, pugi::xml_node aGyokerNode);
    QString Partner_Hash_Ertek_Szamitasa(int aNyomda_Kod, int aPartner_Kod, TDateTime aPartner_Letrehozva);

    // --- State of the last call -------------------------------------------
    QByteArray XMLString() const { return FXMLString; }
    void SetXMLString(const QByteArray& s) { FXMLString = s; }
    QString PlusURL() const { return FPlusURL; }
    void SetPlusURL(const QString& s) { FPlusURL = s; }
    int HTTPHibaKod() const { return FHTTPHibaKod; }
    QString HTTPHibaUzenet() const { return FHTTPHibaUzenet; }
    QString EredmenyText() const { return FEredmenyText; }
    QByteArray EredmenyXMLString() const { return FEredmenyXMLString; }
    int QWValaszKod() const { return FQWValaszKod; }
    QString QWValaszSzoveg() const { return FQWValaszSzoveg; }
    QString Kuldesi_Naplo() const { return FKuldesi_Naplo; }
    QString UtolsoURL() const { return FUtolsoURL; }
    TQWURLTipus URLTipus() const { return FQWURLTipus; }

protected:
    TXMLDocument* UjXMLDokumentum(const QString& aGyokerNev);
    void XMLFeldolgozasiHiba(const QString& aUzenet);
    // The document as the request text; frees it.
    void KeresBeallitasa(TXMLDocument*& aDoc);
    // Runs an operation body; an error escaping it (address, settings,
    // document) ends the call as code -1 with its message.
    bool Muvelet(const std::function<bool()>& aTorzs);
    // Sends the prepared request and frees the answer document.
    bool EgyszeruKuldes(const QStringList& AcceptTheseCodes = {});
    bool Lista(int aNyomda_Kod, const QString& aLista, int aFirst, const QString& aAzonosito, QStringList& oAzonositok);
    // An item call: the empty package to list/item, the answer read by aOlvaso.
    bool Tetel(int aNyomda_Kod, const QString& aLista, int aTetel_Kod, const std::function<void(pugi::xml_node)>& aOlvaso);
    bool Szinkronizalva(int aNyomda_Kod, const QString& aLista, int aTetel_Kod);

private:
    void NaploSorHozzaadasa(const QString& aSor);
    void CsomagNaploKiirasa();
    QString Maszkolt(const QString& aSzoveg) const;

    QString FKuldesi_Naplo;
    QString FUtolsoURL;
    QByteArray FEredmenyXMLString;
    TQWURLTipus FQWURLTipus = TQWURLTipus::tqwut_Testing;
    QString FHTTPHibaUzenet;
    int FHTTPHibaKod = 0;
    int FQWValaszKod = -1;
    QString FQWValaszSzoveg;
    QByteArray FXMLString;
    QString FEredmenyText;
    QString FPlusURL;
    TQWLogProc FLogProc;

    // Of the send in progress.
    QString FFuggoNaplo;
    bool FNagyKuldes = false;
    QStringList FMellekFajlok;
    QStringList FTitkok;   // values masked in every log line
};

// The answer envelope parser.
bool QWValaszElemzes(TXMLDocument* aXML, const QStringList& AcceptTheseCodes, int& oHibaKod, QString& oHibaSzoveg,
                     int& oValaszKod, QString& oValaszSzoveg);

TQWKiSzamlaAdatSzamlaCimzettRekord SzamlaCimzettRekordFeltoltes(TDataSet* aDataSet, const QString& aOrszag,
                                                                const QString& aEmail);
bool ESzamlaWebesAllapot(int aAllapot);
QString ESzamlaWebesAllapotLista();
QString ESzamlaAllapotNev(int aAllapot);

// Reads a dispatch item of an answer; raises on a missing element.
void WebDiszpoRekordXMLbol(pugi::xml_node aNode, TQWWebDiszpoRekord& oAdat);

// The children of a partner node (quote letters and soft proofs use it too).
void AddPartner_Node_Feltoltese(const TQWAddPartnerRekord& aTetel, pugi::xml_node aNode);

// What of a portal text may go to a log: the "auth" value, the known secret
// elements and the given values masked, Base64 payloads cut to their head.
QString QWNaploSzoveg(const QString& aSzoveg, const QStringList& aTitkok = {});
