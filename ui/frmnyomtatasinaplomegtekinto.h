#pragma once
// The print archive viewer: the archive rows of a job bag by print date;
// metafile pages open in the report preview, PDFs in the embedded viewer.

#include "framework/tervixformdevexunit.h"

#include <QString>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;
class QTableView;
class QWidget;
class TDataSetModel;
class TDataSource;
class TPDFViewerFrame;
class TTervixQuery;
class TTervixWMFPrintingTool;

class Tfrm_NyomtatasiNaploMegtekinto : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_NyomtatasiNaploMegtekinto(QObject* AOwner = nullptr);
    ~Tfrm_NyomtatasiNaploMegtekinto() override;

    QTabWidget* g_alap = nullptr;
    QWidget* g_ker_felt = nullptr;
    QWidget* g_pdf_nezet = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QTableView* cxGrid1 = nullptr;
    TTervixQuery* q = nullptr;
    TDataSource* ds = nullptr;
    TButton* TervixPNGButton2;   // Frissítés
    TButton* TervixPNGButton3;   // Megnéz
    TButton* TervixPNGButton1;   // Bezárás

    TPDFViewerFrame* FPDFFrame = nullptr;
    QString FLastPDFFN;
    QString FReportNev;
    QString FAdatTipus;
    int FKonkretAdatKod = 0;
    TTervixWMFPrintingTool* FWPT = nullptr;

    void Prepare();
    void Lekerdezes();
    // "Megnéz" on the current row.
    void Megnez();
    void TervixPNGButton1Click(QObject* Sender);
    void TervixPNGButton2Click(QObject* Sender);
    void TervixPNGButton3Click(QObject* Sender);

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void ShowColumns();
    // Lets go of the PDF shown last and removes its temporary file.
    void ClearPDF();
    TDataSetModel* FModel = nullptr;
};

namespace frmNyomtatasiNaploMegtekinto {

void NyomtatasiNaploMegtekintes(const QString& Caption, const QString& ReportNev, const QString& AdatTipus,
                                int RekordSzam);

}  // namespace frmNyomtatasiNaploMegtekinto
