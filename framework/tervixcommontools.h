#pragma once
// The shared routine unit of every business subsystem: the program-wide
// installation record, user, parameter records and feature flags that the
// running module fills after login, the installation, edition and
// technology switches built on them, and general text, currency and GUID
// helpers.

#include "platform/core/fmtbcd.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <initializer_list>

class QObject;
class QWidget;
class TTervixClientDataSet;
class QComboBox;
class TClientDataSet;
class TDataSet;
class TField;
class TForm;
class TPgQuery;
class TTervixNevData;
class TTervixPartnerData;
class TTervixProjectData;
class TTervixQuery;
class TTervixTaskaData;
class TTervixUserData;
class TTervixKXMAPIMail;

namespace TervixCommonTools {

// The installation's outside service account. ClientSecret and CurrentToken
// are secrets: nothing writes them to a log or a dump.
struct TNyomdaOauth {
    int ClientID = 0;
    QString ClientSecret;
    QString ClientPublicKey;
    QString CurrentToken;
};

// The installation record (the print shop that runs the program).
struct TNyomda {
    int kod = 0;
    QString Irsz, Varos, nev, Rovidnev, Cim1, Cim2, tel, Fax, email, Web;
    bool SzamlaTobbCeg = false, SzallitoTobbCeg = false, TobbCeg = false;
    QStringList CegNevekLista;
    QString CegNevek;
    bool MindenkiQW = false;
    QString SWcimke, Beforgcimke, AtfordCimke;
    bool SetSzallithato = false;
    int SzallithatoAllapot = 0, SzallitoAllapot = 0, SzamlaAllapot = 0, ElokeszitesAllapot = 0;
    QString FSCSzoveg, PEFCSzoveg;
    bool Felpakolas = false, SzallitoPldreRakerdez = false, MeretZ = false;
    QString Adoszam;
    int MeretValto = 0;
    QString SzallitoVege;
    bool SzallitoNettoBrutto = false, IgenylesenGepnev = false, SzallitoNemUres = false,
         Partner_Alapertelmezetten_E_Szamlazzon = false, NyomdaSzallit = false;
    int PalettaSzallithato = 0, PalettaElSzallitva = 0;
    bool NezetbolSzalirany = false;
    int SzallitoA5Meret = 0;
    QString Szallitoindulasi_hely;
    int BisnodeLetszam = 0;
    double BisnodeArbev = 0;
    int BisnodeCsoport = 0;
    QString BisnodeEmail;
    QString RobotEmail;
    bool LegyenRobotEmail = false;
    int AjanlatLejar = 0;
    bool Ujpalettanyomtatva = false, TobbletKezeles = false;
    double Latitude = 0, Longitude = 0;
    int AlapTD = 0;
    bool Raklapnyilvantartas = false;
    QString Pld_cimke;
    bool Euros = false;
    QString dev;
    TNyomdaOauth oauth;
};

struct TCurUserData {
    int kod = -1;
    QString nev = QStringLiteral("online");
    QString beosztas, tel, email;
    int ceg = 0;
    int dolgozokod = -1;
    QString KZWNev;
};

struct THeaders {
    QString ceg1, ceg2, ceg3;
};

struct TTaskaParam {
    bool NegativCimek = false, KotAlvEgyben = false, KontaktAdatNelkul = false, AlvallBold = false,
         bruttoIvszam = false, VIPtaska = false;
    int VIPTaskadb = 0;
    bool VIPTaskaISO = false;
    QString VIPFelirat, KeszmeretFelirat;
    bool InfolapAlairas = false, KoteszetiTaska = false;
};

struct TTekercsVonalKodParameterek {
    int Vonalkod_Hossza = 0, Tomeg_Kezdete_A_Vonalkodban = 0, Tomeg_Hossza_A_VonalKodban = 0;
};

struct TKAdmParam {
    int felhasznal = 0, beszerez = 0, Csomag_Visszavetelezes_Mozgas_Tekercshez = 0, csomagbont = 0,
        vevoirendeles = 0, kellazonosito = 0;
    QString RendelesFizmod;
    int raklapnyomtatas = 0;
    bool kellbizonylat = false, TerhelesMegvagva = false;
    int konszigKivet = 0, konszigBevet = 0, Visszavet = 0;
    bool KonszigRaktar = false;
    int GyartaskoziKiad = 0, GyartaskoziVissza = 0;
    QString FestekCikkszam;
    bool CsakElszamoloArHasznalata = false, Papyrus_V40_Aktiv = false;
    int LeltarHiany_Mozgasnem = 0, LeltarTobblet_Mozgasnem = 0, Leltar_Uj_Csomag_Mozgasnem = 0,
        Csomag_Cikk_Attarolas_Kivet = 0, Csomag_Cikk_Attarolas_Bevet = 0, Potutalvany = 0,
        Tekercs_Selejtezes = 0;
    bool Bizonylat_Tetel_Ar_Az_UBEARbol = false, Virel_Negativ_Beszerzes_Maradvany_Kivezetese = false;
    TTekercsVonalKodParameterek Tekercs_VonalKod_Parameterek;
    double Tekercs_Technologiai_Selejt_Minimum = 0;
    int Tekercs_Technologiai_Selejt_MozgasKod = 0, Tekercs_Bontasi_Selejt_MozgasKod = 0;
    bool Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak = false;
    int KeszarubolAlapanyag_mozgasnem = 0, Bevet_Storno_Mozgasnem = 0, VR_Kiszallitas_Mozgasnem = 0,
        RaklapKi = 0, Raklapbe = 0;
    QString TMKCikkszam;
};

struct TAutoUzenetRekord {
    int Esemeny = 0, GyekesKod = 0, Partner = 0, Feltetel = 0;
    QString Relacio, Uzenetszoveg, TaskaCim;
    int Taska = 0, NevKod = 0;
    QString UzenetTaskaSzam, UzenetTipus;
    int Cegkod = 0;
};

struct TModulJelzok {
    bool VanIvesOfszet = false, VanIvesDigit = false, VanPlotter = false, VanTekercsesOfszet = false,
         VanFlexo = false, VanLeporello = false, VanSzita = false, VanInfo = false,
         VanTablaNyomtatas = false, VanNagyFormatum = false, VanDigitTekercs = false,
         VanOfszetTekercs = false, KaruCsomagAktiv = false, FlexoProgram = false;
};

struct TUserParams {
    bool MuveletekKibontva = false, TaskaLapokKibontva = false, IktatasRakerdez = false,
         KilepesRakerdez = false, Egyklikkfelvetel = false, TodolistaAllapot = false;
    int TodolistaAllapotKod = 0;
    bool TodolistaProblema = false, TodolistaTerv = false, TodolistaLejartProblema = false,
         TodolistaLejartDiszpo = false, TodolistaNincsFolyamatban = false, TerhelesEllenorzes = false,
         EmailSMTP = false, EmailBCC = false, EmailPDFis = false, AutoSzamol = false;
};

extern TNyomda Nyomda;
extern TCurUserData CurUserData;
extern THeaders Headers;
extern TTaskaParam TaskaParam;
extern TKAdmParam KAdmParam;
extern TModulJelzok ModulJelzok;
extern TUserParams UserParams;
extern QString ProgramKod;
extern int AktUserKod;
extern int AktDolgozoKod;
extern int AktCegKod;
extern int DiszpoAlapOra;
extern int KalkulacioTesztAg;
extern bool TekercsesSarzsKezeles;
extern QString MeretEgyseg;
extern QString DatumNapFormatum;
extern QString NyomasFelirat, KoteszetFelirat, TerjedelemFelirat, GrafikaFelirat, PeldanyFelirat;
extern int PapirKereskedoPartnerKod;
extern QStringList HTMLStilusLista;
extern QString MunkaMappa;
extern int AllapotigAlap, AktivTerulet, UjRendelesAllapot;

// Wires the log callback and the query component's cursor hooks and sets
// the current user's initial values; once per process. Finalizacio undoes it.
void Inicializacio();
void Finalizacio();
void NaploCallback(const QString& Text, bool IsError);
int ScreenCursorLekeres();
void ScreenCursorBeallitas(int Cursor);

// --- Installation tests -------------------------------------------------------------
bool IsNyomda(int Code);
bool IsNyomdaIn(std::initializer_list<int> Codes);
int Nyomda1Kod();
int Nyomda364Kod();
int Nyomda374Kod();
int Nyomda427Kod();
int Nyomda251Kod();
int Nyomda431Kod();
int Nyomda238Kod();
int Nyomda369Kod();
int Nyomda379Kod();
int Nyomda488Kod();
int Nyomda458Kod();
int Nyomda366Kod();
int Nyomda372Kod();
int Nyomda114Kod();
int Nyomda424Kod();
int Nyomda5012Kod();
bool IsNyomda1();
bool Nyomda1Aktiv();
bool Nyomda1Ellenorzes();
bool IsNyomda431();
bool IsNyomda488();
bool IsNyomda5099();
bool IsNyomda998();
bool IsTesztKapcsolo(const QString& Switch);

// --- Feature lists ------------------------------------------------------------------
bool IsTekercsesNyomdaKod(int Code);
bool IsTekercsesNyomda();
bool IsAtlagarasKeszlet();
bool IsAtlagarasKeszletSzukitett();
bool IsTobbCegesKeszlet();
bool IsNyomda5074();
bool IsAlabontasosNyomda();
bool AlabontasosNyomda();
bool IsAlabontasosKeszlet();
bool IsCsendesBizonylatMentes();
bool IsNyomda325CsoportTablaval();
bool IsNyomda325Csoport();
bool IsNyomda325vagy485();
bool IsWyskAktiv();
bool IsNyomda5088Csoport();
bool IsCsomagoloNyomda();
bool IsZMeretNyomda();
bool IsSzamlaFeladasNyomda114();
bool IsNavisionFeladasAktiv();
bool IsKaruCsomagAktiv();
bool KeszletFunkcioEllenorzes();
bool AlabontasosKeszletTiltas();
bool AlabontasosKeszletKotelezo();

// --- Editions ---------------------------------------------------------------------
bool IsProgramKod(const QString& Code);
bool IsKliseProgram();
bool IsVendorProgram();
bool IsLabelLiteProgram();
bool IsPartnerProgram();
bool IsBrokerProgram();
bool IsFlexoProgram();
quint8 ProgramModulSzam();
QString ExeProgramKod();

// --- Technologies -------------------------------------------------------------------
bool IsIvesTechKod(int Code);
bool IsTekercsesTechKod(int Code);
bool VanTekercsesTechnologia();
bool VanAltalanosTechnologia();
TTervixClientDataSet* TechnologiaLista(bool Rebuild);
void TechnologiaListaHozzaad(int Kod, const QString& Nev);

// --- Companies and installation data -----------------------------------------------------
QString CegNevIndexbol(int Index);
// A fixed list of the company names; LayoutItem's visibility follows the result.
bool CegComboFeltoltesEx(QComboBox* Combo, const QString& FirstItem, QWidget* LayoutItem, bool ForceFill,
                         bool FillAlways);
bool CegComboFeltoltes(QComboBox* Combo, const QString& FirstItem, QWidget* LayoutItem);
QString GetCegFejlec(int CegIndex);
// The shared style sheet of the HTML letters (a <style> block), written into
// the head of every letter.
extern QStringList LevelCSS;
int CorpFormXID();
QDate KeszletLezarasDatum();
QString TervixIniErtek(const QString& Key, const QString& Default);

// --- Cached current records (never freed by the caller) ---------------------------------
TTervixPartnerData* GetPartnerData(int Kod, bool ForceRefresh = false);
TTervixNevData* GetNevData(int Kod, bool ForceRefresh = false);
TTervixUserData* GetUserData(int Kod, bool ForceRefresh = false);
TTervixProjectData* GetProjectData(int Kod, bool ForceRefresh = false);
int PartnerCegkod(int PartnerKod);
TTervixTaskaData* GetTaskaData(int Szam, bool ForceRefresh = false);
TTervixTaskaData* GetTaskaDataTaskaszammal(const QString& Taskaszam, bool ForceRefresh = false);
void TaskaDataReset();
TTervixQuery* GetVtszQuery(const QString& Kod, bool ForceRefresh = false);
TTervixQuery* GetCimkeQuery(int Kod, bool ForceRefresh = false);
TTervixQuery* GetCsoportQuery(int Kod, bool ForceRefresh = false);
TTervixQuery* GetEtikettfoQuery(int Kod, bool ForceRefresh = false);
TTervixQuery* GetTaskacikkQuery(int Kod, bool ForceRefresh = false);
TTervixQuery* GetStancaQuery(int Kod, bool ForceRefresh = false);
TTervixQuery* GetTaskategQuery(int Kod);
TTervixQuery* GetHelyettesQuery(int UserKod);
int MunkaPartnerKod(int MunkaKod);
int MunkaPartnerKtgKateg(int MunkaKod);
TTervixQuery* TablaRekordQuery(const QString& Table, const QString& KeyField);
TTervixQuery* GetTablaRekordQuery(const QString& Table, const QString& KeyField, int Kod,
                                  bool ForceRefresh = false);
void TablaQueryListaFelszabaditas();

// --- Opening records by table and key ---------------------------------------------------
bool EntitasAdatok(const QString& Alias, QString& Caption, QString& KeyField);
void EntitasAdatokKotelezo(const QString& Alias, QString& Caption, QString& KeyField);
[[noreturn]] void RekordNemTalalhatoHiba(const QString& Table, const QString& KeyField, const QVariant& KeyValue);
int RekordMegnyitasKulccsal(TTervixQuery* Query, const QString& Table, const QString& KeyField,
                            const QVariant& KeyValue, bool RaiseIfMissing, bool Editable);
int RekordMegnyitasTablaval(TTervixQuery* Query, const QString& Alias, const QVariant& KeyValue, bool Editable,
                            bool RaiseIfMissing);
int RekordMegnyitasEntitas(TTervixQuery* Query, const QString& Alias, const QVariant& KeyValue, bool Editable);
int QueryNyitasParameterekkel(TTervixQuery* Query, const QStringList& Names, const QVariantList& Values);
[[noreturn]] void RekordNemTalalhatoHibaErtekekkel(const QString& Table, const QStringList& Names,
                                                   const QVariantList& Values);
int QueryNyitasKotelezo(TTervixQuery* Query, const QStringList& Names, const QString& Table,
                        const QVariantList& Values);

// --- Posting and keys -----------------------------------------------------------------
void RekordSzerkesztesEllenorzes(TDataSet* Query, const QString& KeyField, bool& IsNew);
void RekordPostKodLekeres(TDataSet* Query, bool& IsNew, const QString& KeyField, const QString& Table,
                          int& NewKod);
void RekordPostKod(TDataSet* Query, const QString& KeyField, const QString& Table, int& Kod);

// --- Record snapshots ------------------------------------------------------------------
bool GetDataSetRecord(const TDataSet* DataSet, QVariantList& Values);
bool CompareDataSetRecord(const QVariantList& A, const QVariantList& B);

// --- Copies ---------------------------------------------------------------------
// Copies the child rows of OldParentKod under NewParentKod in OrderField
// order through the schema's f_row_copy; the number of rows copied.
int RowCopy(const QString& Table, const QString& ParentField, const QString& OrderField, int OldParentKod,
            int NewParentKod);
void QueryToClientDataSet(TDataSet* Query, TClientDataSet* ClientDataSet, const QStringList& IndexFields,
                          bool FromFirst, int Count);
QString MezoSzoveg(TField* Field);
void MemoNullKarakterTorles(TDataSet* DataSet, const QString& FieldNames);

// --- Queries by SQL -------------------------------------------------------------------
QString SzambolTaskaszam(int Szam);
int TaskaszambolSzam(const QString& Taskaszam);
int TagTaskaja(int TagKod);
int TaskaElsoMunka(int Szam);
TBcd PartnerHitelkeret(int PartnerKod);
bool JogTablaEllenorzes(int UserKod, int JogKod, const QString& = QString(), const QString& = QString());

// --- Job-part figures -----------------------------------------------------------------
int IvSzam(const TDataSet* DataSet);
double PapirFelulet(const TDataSet* DataSet);
qint64 PapirFeluletKerekitve(const TDataSet* DataSet);
qint64 PapirSulyKg(const TDataSet* DataSet);
double Kerekit4Tizedes(double X);
double Kerekit4Tizedes2(double X);
QObject* GetTechObjektum(TDataSet* JobPartQuery);
void SzovegSzammal(const QString& Text, int Number, const QString& Separator, bool OmitOne, QString& Result);
bool RekordValtozasJelzes(int Kod, const QVariant& NewValue, const QVariant& OldValue);
bool RekordValtozasJelzesBool(int Kod, bool Value);
bool MindigIgaz();

// --- Mail queue and automatic log ---------------------------------------------------
// One mailtosend row per address of Recipients (separated by "," or ";").
// A failing row is logged and the next address tried; false when some row
// (or the whole queue) could not be written.
bool AddMailToSend(const QString& Recipients, const QString& Subject, const QString& Body);
// The developers' mailbox addresses: the installation option below, empty
// unless the installation has set them. With none, nothing is sent.
extern const QString FejlesztoiEmailCimekOpcio;
bool LevelAFejlesztoknekSzoveg(const QString& Subject, const QString& Body);
// Mails the current application log (its last FejlesztoiNaploMaxMeret
// characters) to the developers' first address; false when nothing was
// queued. Never raises.
constexpr int FejlesztoiNaploMaxMeret = 512 * 1024;
bool LevelAFejlesztoknek(const QString& Reason);
// One autolog row; a failure is logged and gives false.
bool AutologBeiras(int Tipus, int Kod, int Allapot, int UserKod);
// One autolog row for the current user; errors reach the caller.
void AutologBeirasAktUser(int Tipus, int Kod, int Allapot);
bool TerhelesAllapotNaplo(int Kod, int Allapot);

// --- Mail hand-off settings --------------------------------------------------------
struct TMAPIBeallitas {
    bool UseSMTPPrefix = false;
    bool UseParentWindowHandle = true;
    bool UseSecretCharToPreserveBody = false;
};
// The options' settings, and those of section [MAPI] of the local settings
// file with its "Tervix.MAPI.UseLocalSettings" (the store stays switched
// to its per-user place).
void MAPIBeallitasok(bool& UseLocal, TMAPIBeallitas& FromOptions, TMAPIBeallitas& FromLocal);
// A new mail object owned by Owner (the caller frees it). Only
// AttachmentFile is attached when it is given, else the Attachments.
TTervixKXMAPIMail* MAPILevelObjektum(QObject* Owner, const QString& Sender, const QString& Subject,
                                     const QString& Body, const QStringList* Recipients,
                                     const QString& AttachmentFile, const QStringList* Attachments,
                                     const QString& = QString(), int = 0);

// --- Debug logs -----------------------------------------------------------------
// The query component's before-open hook: with "-sqldebug" or "/sqldebug"
// on the command line, one log entry per query open with its name, its
// parameters (values of secret-looking names masked) and its SQL.
void SQLDebugNaplo(TPgQuery* Query);
// True while the application quits and the form's modal result is cancel.
bool AblakBezarasVizsgalat(TForm* Form);

// --- General helpers -------------------------------------------------------------
QString HTMLFejlec(const QString& Title);

// --- General helpers -------------------------------------------------------------
QString EgySorosSzoveg(const QString& Text);
QString CrossTrans(const QString& Text);
QString SzovegVesszovel(const QString& Text);
QString ListaElemVesszovel(const QString& Text);
QString IfThenStr(bool Flag, const QString& A, const QString& B);
int IfThenInt(bool Flag, int A, int B);
double IfThenFloat(bool Flag, double A, double B);
QObject* IfThenObject(bool Flag, QObject* A, QObject* B);
QWidget* IfThenForm(bool Flag, QWidget* A, QWidget* B);
QString PenznemNormalizalas(const QString& Code, bool EmptyIsHUF);
bool PenznemEgyezik(const QString& A, const QString& B, bool EmptyIsHUF);
QString GUIDSzoveg(bool Upper, bool Braces, bool Hyphens, bool SetVersion, int Hi, int Lo);

}  // namespace TervixCommonTools
