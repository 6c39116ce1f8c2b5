#pragma once
// The invoice list's printouts: the print dialog, the full list (A4
// landscape, with items, payments, notes, currency amounts and CRM events
// on demand, partner or currency subtotals) and the simplified list (A4
// portrait). Both print the rows of the list's head query as they stand.

#include "framework/tervixformdevexunit.h"
#include "ui_szlparam.h"
#include "ui_tetelexport.h"

#include <QChar>
#include <QObject>
#include <QString>

class TDataSet;
class TQRBand;
class TQRGroup;
class TQRLabel;
class TQRSubDetail;
class TQuickRep;
class TTervixQuery;

// "Nyomtatás": what the printouts add to each invoice.
class TSzLParamForm : public TTervixDevExForm, public Ui::TSzLParamForm {
    Q_OBJECT
public:
    explicit TSzLParamForm(QObject* AOwner = nullptr);
    ~TSzLParamForm() override;
};

// "Tétel export": the statistical number the item export keeps to.
class TTetelExportForm : public TTervixDevExForm, public Ui::TTetelExportForm {
    Q_OBJECT
public:
    explicit TTetelExportForm(QObject* AOwner = nullptr);
    ~TTetelExportForm() override;
    // The ticked choice, empty when not ticked.
    QString StatSzam() const;
};

struct TSzamListOpciok {
    bool Tetelekkel = false, Kiegyenlitessel = false, Megjegyzessel = false, Devizaban = false, Esemenyekkel = false;
};

class TRSzamListForm : public QObject {
    Q_OBJECT
public:
    explicit TRSzamListForm(QObject* AOwner = nullptr);
    ~TRSzamListForm() override;

    // The heads and the kind (' ', 'B', 'P'); the options of the dialog.
    void Init(TDataSet* Fej, QChar Jel, const TSzamListOpciok& Opciok);
    // Grouped by currency (order index 5) or by partner; the subtotal band
    // of the group prints at index 1 (partner) or 5 (currency) only.
    void Csoportositas(int Rendezes);

    TQuickRep* Report = nullptr;
    TQRLabel* QRLabel1 = nullptr;   // "Listázás", with the list's title
    TQRLabel* QRLabel3 = nullptr;   // "Vevő" or "Szállító"
    TQRGroup* Csoport = nullptr;
    TQRBand *PartnerLab = nullptr, *DevizaLab = nullptr;
    TTervixQuery *Tetelek = nullptr, *Kiegyenlitesek = nullptr, *Esemenyek = nullptr;

private:
    QChar FJel = QLatin1Char(' ');

    // The steps of the longer functions.
    void FejlecEpites(double w, double c, bool bejovo);
    void SorEpites(TDataSet* Fej, const TSzamListOpciok& O, double c, bool bejovo);
    void ReszletekEpites(const TSzamListOpciok& O, double c, bool bejovo);
    void OsszesenEpites(TDataSet* Fej, double c);
};

class TRSzamList2Form : public QObject {
    Q_OBJECT
public:
    explicit TRSzamList2Form(QObject* AOwner = nullptr);
    ~TRSzamList2Form() override;

    void Init(TDataSet* Fej, QChar Jel, const TSzamListOpciok& Opciok);

    TQuickRep* Report = nullptr;
    TQRLabel* QRLabel1 = nullptr;
    TQRLabel* QRLabel3 = nullptr;
    TQRBand* QRBand6 = nullptr;   // the partner subtotal
    TTervixQuery *Tetelek = nullptr, *Kiegyenlitesek = nullptr;
};

// The payment query's printouts (A4 landscape, one row per payment, by
// partner): TRKiegyStatForm the outgoing invoices' payments,
// TRKiegyStat2Form the incoming invoices' transfers. DevSzures: the
// currency filter of the query is on (the currency sums it adds).
class TRKiegyStatForm : public QObject {
    Q_OBJECT
public:
    explicit TRKiegyStatForm(QObject* AOwner = nullptr, bool Bejovo = false);
    ~TRKiegyStatForm() override;

    void Init(TDataSet* Kiegyenlitesek, const QString& Cim, bool DevSzures);

    TQuickRep* Report = nullptr;
    TQRLabel* QRLabelCim = nullptr;

private:
    bool FBejovo = false;
};

class TRKiegyStat2Form : public TRKiegyStatForm {
    Q_OBJECT
public:
    explicit TRKiegyStat2Form(QObject* AOwner = nullptr) : TRKiegyStatForm(AOwner, true) {}
};
