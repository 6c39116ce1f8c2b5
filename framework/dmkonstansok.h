#pragma once
// The constants data module: the system's fixed code tables as in-memory
// data sets (some rows removed according to the installation), the
// settlement table and the bank list loaded from text resources, the
// built-in dictionary of small state lists, and the routines that turn
// codes into display texts.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QIODevice;
class TDataSet;
class TImageList;
class TKXClientDataSet;
class TTervixMultiStringList;
class TTervixClientDataSet;
class TTervixSzotarCDS;

class TKonstansData : public QObject {
    Q_OBJECT
public:
    // Raises "A nyomda nem azonosítható a konstans táblák felépítésekor!"
    // while the installation code is 0.
    explicit TKonstansData(QObject* AOwner = nullptr);
    ~TKonstansData() override;

    TTervixClientDataSet* esemenytipus = nullptr;
    TTervixClientDataSet* KtgTipusok = nullptr;
    TTervixClientDataSet* TekNyomKtgTipusok = nullptr;
    TTervixClientDataSet* Muvelet = nullptr;
    TTervixClientDataSet* Jelentesek = nullptr;
    TTervixClientDataSet* Engedelykateg = nullptr;
    TTervixClientDataSet* ISOAllapot = nullptr;
    TTervixClientDataSet* CRMFeladat = nullptr;
    TTervixClientDataSet* SzamalTipusok = nullptr;
    TTervixClientDataSet* JogCsoport = nullptr;
    TTervixClientDataSet* jognevek = nullptr;
    TTervixClientDataSet* Urlaptipus = nullptr;
    TTervixClientDataSet* NAVAdomentes = nullptr;
    TTervixClientDataSet* g_telepulesek = nullptr;
    TTervixSzotarCDS* FTervixSzotar = nullptr;
    // HTML help of the letters of automatic messages: "alap" and "id20".
    TTervixMultiStringList* smslEsemenyHTMLSugo = nullptr;
    // RTF template of a customer's technical scrap note about rolls.
    QStringList ssl_rtf_pelmos_tech_selejt;
    // Ten 16x16 header pictures.
    TImageList* FejekLista = nullptr;

    // Opened when first used.
    TTervixClientDataSet* FajlTipusok();
    TTervixClientDataSet* KalkAnyagTipus();
    TTervixClientDataSet* EtikettAdatok();

    // Loads the settlements (windows-1250 lines "isz;name;county;lat;lon").
    void LoadTelepulesek(QIODevice& Source);
    // The bank name stored under the first three characters; loads the list
    // on first use.
    QString MNBBankszamToBankNev(const QString& aSzlszElsoHaromSzamjegye);
    // The bank names of the list in the order of their codes, each once.
    QStringList BankNevek();
    // Creates the temporary table of permission categories on first call.
    QString EngedelyKategTempTablaNev();

private:
    TTervixClientDataSet* NewTable(const char* Name);
    void DatamoduleCreate();
    TTervixClientDataSet* FFajlTipusok = nullptr;
    TTervixClientDataSet* FKalkAnyagTipus = nullptr;
    TTervixClientDataSet* FEtikettAdatok = nullptr;
    void BankListaBetoltes();
    bool FBankListaBetoltve = false;
    std::map<QString, QString> FBankLista;
    QString FEngedelyKategTempTablaNev;
};

namespace dmKonstansok {

// The global module the application creates once, after the installation
// record has been read.
extern QPointer<TKonstansData> KonstansData;
TTervixSzotarCDS* GlobalTervixSzotar();

// Folder of the text resources konst_telepules.txt and
// mnbrovidbanklista.txt (default: "konstans" beside the program).
extern QString ForrasMappa;

// The job-bag state list (kod, nev) published by the application.
extern QPointer<TDataSet> TaskaAllapotLista;

QString NyomtatottOldalNev(int Kod);
QString PerforacioNev(int Kod);
QString KiegeszitoMuveletNev(int Kod);
QString DiszpoTipusNev(int Kod);
QString IgenylesAllapotNev(int Kod);
QString LemezAllapotNev(int Kod);
QString PapirAllapotNev(int Kod);
int PapirAllapotSzin(int Kod);
QString RendelesAllapotNev(int Kod);
QString TaskaUtanNev(int Kod);
QString EngedelyNev(int Kod);
QString KotesElemNev(int Kod);
QString AlvrendAllapotNev(int Kod);
QString IsoAllapotNev(int Kod);
QString FordulatNev(int Kod);
QString UtalasiAllapotNev(int Kod);
QString MuveletTipusNev(int Kod);
QString MennyisegiEgysegNev(int Kod);
QString CRMAdatTipusNev(int Kod);
QString BekeszitesAllapotNev(int Kod);
QString TaskaAllapotNev(int Kod);
QString FSCMunkaSzoveg(const QString& Text);

TTervixClientDataSet* FizetesiModokDataSet(QObject* AOwner);
QStringList OrszagTipusNevek();
void OrszagTipusLista(QStringList& List);
void OrszagTipusDataSet(TKXClientDataSet* DS);
QStringList KulfoldiOrszagTipusKodok();
bool KulfoldiOrszagTipus(int Kod);
bool BelfoldiVagyEUOrszagTipus(int Kod);

}  // namespace dmKonstansok
