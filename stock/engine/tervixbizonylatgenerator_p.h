#pragma once
// Inner state of TTervixBizonylatGenerator, shared by its source files.

#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixterhelesek.h"

#include <QHash>
#include <QVariant>
#include <QMap>

#include <memory>
#include <vector>

class TPgConnection;

// One package row of the snapshot that the check and the save read.
struct TGenCsomagAdat {
    int Kod = 0;
    int Cikk_Kod = 0;
    int Allapot = 0;
    double EgysegAr = 0;
    double Mennyiseg = 0;
    double Eredeti_Mennyiseg = 0;
    QString Azonosito;
    QString Kulso_Azo;
    double Szamitott_Foglalas = 0;
};

// One package movement of the save (save list), and its voucher line.
struct TTervixBizonylatGenerator::TMentesiSor {
    QString Csomag_Kod;
    int Cikk_Kod = 0;
    double Mennyiseg = 0;
    double Ertek = 0;
    bool Pozitiv_Ujkent = false;
    bool Bontva = false;
    QString MRRaktar_Kod;
    QString HelyKod;
    QString CSK_Kod;
    QString Kulso_Azo;
    TDateTime Lejarat_Datuma = 0;
    QString Import_Info;
    QString Megjegyzesek;
    int TaskaCikk_Kod = 0;
};

struct TGenOsszevontTetel {
    int Cikk_Kod = 0;
    double Ertek = 0;
    double Mennyiseg = 0;
    int Bizal_Id = 0;
};

struct TGenAjanlas {
    QString Csomag_Kod;
    double Mennyiseg = 0;
    double Ertek = 0;
    int Cikk_Kod = 0;
};

struct TTervixBizonylatGenerator::TBelso {
    TTervixMozgasData* Mozgas = nullptr;       // owned by the generator
    TTervixClientDataSet* Fej = nullptr;       // head buffer
    TTervixClientDataSet* Tetel = nullptr;     // line buffer
    TTervixClientDataSet* Betarolas = nullptr; // putaway list
    int KovetkezoTetelId = 0;
    std::vector<TTervixCCSIRekord> CikkInfok;
    // The articles' rows as the locks read them, for the save to book on
    // (a child of the generator, taken over by the save).
    TTervixCikkData* ZaroltCikkek = nullptr;
    QStringList Csomag_Azonositok;             // ids fetched in advance
    bool Azonositok_Elore = false;             // the ids above taken before the locks
    QList<int> Csomag_Kodok_Elore;             // keys of the new packages, taken before the locks
    int Fej_Kod_Elore = 0;                     // the head's key, taken before the locks (0: none)
    QList<int> Sor_Kodok_Elore;                // keys for new lines, in order, taken before the locks
    bool Sajat_Tranzakcio = false;             // the save's transaction is not nested in another
    TTerheles_AllapotValtozas_Rekord TerhelesValtozas;
    // Snapshot of the packages named by the lines (pre-save check).
    QHash<int, TGenCsomagAdat> Pillanatkep;
    // The save.
    std::vector<TMentesiSor> MentesiLista;
    std::vector<TGenOsszevontTetel> Osszevont;
    std::vector<TGenAjanlas> Ajanlasok;
    // (line id, package code) -> bizal_csomag kod and its quantity so far.
    QHash<QString, QPair<int, double>> TetelCsomagok;
    bool TetelCsomagAktMenny = false;
    bool TetelCsomagTaskaCikk = false;
};

namespace TervixBizonylatGeneratorBelso {

QString L(const char* s);
void Log(const QString& s);
void LogFmt(const QString& f, const QVariantList& a);
double R4(double X);
QString IgenNem(bool B);
TPgConnection* Kapcsolat();
// Reads the packages of the codes in one query, the codes bound as one integer array.
QHash<int, TGenCsomagAdat> Csomagok_Olvasasa(const QList<int>& Kodok);
bool EgeszSzam(const QString& Szoveg, int& Ertek);

}  // namespace TervixBizonylatGeneratorBelso
