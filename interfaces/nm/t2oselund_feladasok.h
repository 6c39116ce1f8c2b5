#pragma once
// Installation Selund: partners, the material requests of job bags and the
// production data of job bags written into the staging tables (t2o_) its
// ERP reads. Each export call is one transaction (nested in an open one
// through a savepoint): a failure leaves no staging row and no changed
// charge behind.

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class QObject;
class TDataSet;
class TPgTransaction;

namespace t2oselund_konstansok {

// "t2o_" and the table word of the index (0 to 9).
QString T2OTablaNev(int Index);
// A sub-job (utan 4): true and its main job bag's number.
bool AltaskaFoTaskaSzam(TDataSet* Taska, QString& FoTaskaSzam);
int T2ODelStatus(bool Torles);

// One partner address as the caller hands it over.
struct TT2OPartnerCimRekord {
    int QC_PARTNERKOD = 0;
    QString PARTNERCIMNEV_MicsodaLehet, CIMTIPUS, ORSZAG, IRSZ, VAROS, UTCA, TELSZAM, EMAIL;
};

}  // namespace t2oselund_konstansok

namespace t2oselund_feladasok {

// The text of a job part from a dataset on its tag row joined with its machine.
using TGYEKTagTipusProc = std::function<QString(TDataSet* Tag)>;
// Receives the export's status texts.
using TT2EXPProgressProc = std::function<void(const QString& Allapot)>;

// "W", one of A/P/T and six digits at the start of the trimmed name (either
// case, kept as written); empty otherwise.
QString AnyagCikkszamNevbol(const QString& Nev);
// The article code padded to 15 characters, "PN" and the job-bag reference.
QString GyartasiSzam(const QString& Cikkszam, const QString& Taska);

class TT2OSelundFeladasokObj {
public:
    // Each posting in a transaction of its own; inside an open one it is refused.
    int T2EXP_Partner_Feladas(int PartnerKod, bool Torles);
    // The partner's row inside the caller's transaction.
    int T2EXP_Partner_Feladas(TPgTransaction& Tr, int PartnerKod, bool Torles);
    int T2EXP_Partner_Cim_Feladas(const t2oselund_konstansok::TT2OPartnerCimRekord& Cim);
    int T2EXP_Gyartas_Feladas(int TaskaSzam);
    void T2EXP_Anyagigeny_Feladas(int TerhelKod, bool Altaska, const QString& FoTaskaSzam,
                                  const TGYEKTagTipusProc& TagTipus, bool TorlesEngedett);
    // Every new request of the job bag, each in its own transaction: a
    // failure stops at its charge, the ones before stay exported.
    void T2EXP_Anyagigenyek_Feladasa(int TaskaSzam, bool Altaska, const QString& FoTaskaSzam,
                                     const TGYEKTagTipusProc& TagTipus, bool Mind);
    void T2EXP_Eredeti_TaskaSzam_Es_Datum_Eloallitasa(TDataSet* Taska, QString& Szam, QVariant& Datum);
    QString T2EXP_Eredeti_TaskaSzam_Eloallitasa(TDataSet* Taska);
    // The work-sheet items of the range not exported before, in one
    // transaction: true when done. A failing check shows its message and
    // hands its rows back in Ellenorzes (owned by Owner); any other failure
    // gives the error text and writes nothing. FejId: the head's ID, -1
    // without one.
    bool T2EXP_Munkalapok_Feladasa(QObject* Owner, const QDate& Tol, const QDate& Ig, const TT2EXPProgressProc& Progress,
                                   TDataSet*& Ellenorzes, QString& Hiba, int& FejId);
};

TT2OSelundFeladasokObj* T2OSelundFeladasok();

}  // namespace t2oselund_feladasok
