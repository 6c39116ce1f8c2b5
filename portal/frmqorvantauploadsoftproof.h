#pragma once
// Soft proofs to the portal: the short XML description of a proof and its
// upload with the PDF in one multipart request (HEAD first, then POST with
// the parts "XML" and "PROOFILE"), streamed from the file behind a small
// modal dialog with progress and cancel.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_frmqorvantauploadsoftproof.h"

#include <QString>

class QTimer;

struct TSoftProofUplParams {
    int Kod = 0;
    int Nyomda_Kod = 0;
    QString Lemez;        // the plate order's portal id, may be empty
    QString Taska;        // the job bag's internal number as text
    QString Megnevezes;
    TDateTime Hatarido = 0;
    int Cimzett_kod = 0;  // the contact who approves
};

// How an upload ended, beyond its result.
struct TSoftProofFeltoltesAllapot {
    // The whole file went out but no complete answer came back (time-out,
    // lost connection, cancel while waiting): the portal may hold the proof.
    bool Ismeretlen = false;
    int HTTPKod = 0;
};

class Tfrm_QorVantaUploadSoftProof : public TTervixDevExForm, public Ui::Tfrm_QorVantaUploadSoftProof {
    Q_OBJECT
public:
    explicit Tfrm_QorVantaUploadSoftProof(QObject* AOwner = nullptr);
    ~Tfrm_QorVantaUploadSoftProof() override;

    bool FElso = false;
    QString FFileName;
    qint64 FFileSize = 0;
    QString FErrorMsg;
    QString FURL;
    bool FAborted = false;
    QString FEredmeny;
    QString FXMLString;
    TSoftProofFeltoltesAllapot FAllapot;

    // The first activation starts the transfer from the event loop.
    void FormActivate();
    // Runs the transfer once, then the dialog closes itself.
    void Inditas();
    void TervixPNGButton1Click();
    // Bytes sent so far; false stops the transfer.
    bool IdHTTP1Work(qint64 Kuldve);
    void Atvitel();

    QTimer* FIndito = nullptr;

protected:
    void Activate() override;

private:
    void ValaszEllenorzes(const QString& Valasz);
    bool FElindult = false;
};

namespace frmQorVantaUploadSoftProof {

// The soft proof's XML text (windows-1250 declared).
QString SoftProofXMLKeszites(const TSoftProofUplParams& P);
// The XML as the bytes sent.
QByteArray SoftProofXMLBajtok(const QString& XML);
// True when the upload was neither cancelled nor failed.
bool SoftProofFeltoltes(const QString& URL, const QString& FileName, const QString& XMLString, QString& Valasz,
                        bool& Megszakitva, QString& HibaUzenet);
bool SoftProofFeltoltes(const QString& URL, const QString& FileName, const QString& XMLString, QString& Valasz,
                        bool& Megszakitva, QString& HibaUzenet, TSoftProofFeltoltesAllapot& Allapot);

}  // namespace frmQorVantaUploadSoftProof
