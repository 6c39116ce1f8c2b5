#pragma once
// Print files fetched from the portal behind a small modal dialog with a
// progress bar and an abort button. The file goes to a temporary name in
// the target's folder and takes its name only once its size (and its
// checksum, where the portal gives one of a known kind) has been checked.

#include "framework/tervixformdevexunit.h"
#include "ui_frmtervixfajlletolto.h"

#include <QString>

class QTimer;

class Tfrm_TervixTervixFajlLetolto : public TTervixDevExForm, public Ui::Tfrm_TervixTervixFajlLetolto {
    Q_OBJECT
public:
    explicit Tfrm_TervixTervixFajlLetolto(QObject* AOwner = nullptr);
    ~Tfrm_TervixTervixFajlLetolto() override;

    QString FUrl;
    QString FFilename;
    bool FForceDL = false;
    bool FAborted = false;
    QString FError;
    qint64 FVartMeret = -1;   // the size the portal gave (-1: none)
    QString FChecksum;        // the checksum the portal gave (empty: none)

    // The first activation starts the one-shot timer.
    void FormActivate();
    // Runs the download; a failure leaves the dialog open with "Bezár".
    void Timer1Timer();
    void btnMegszakitClick();
    void Letoltes();
    // Bytes received so far; false stops the download.
    bool BytesArrived(qint64 Kapott);

    QTimer* Timer1 = nullptr;

protected:
    void Activate() override;

private:
    bool FAktivalva = false;
};

namespace frmTervixFajlLetolto {

// Downloads URL to FileName (its folder created); without Force an existing
// file is taken as it is. False after a failure, which has been shown.
bool FajlLetoltes(const QString& URL, const QString& FileName, bool Force);
// The same with the size and checksum the portal gave for the file.
bool FajlLetoltes(const QString& URL, const QString& FileName, bool Force, qint64 Meret, const QString& Checksum);

// A file name of the portal's safe as one name in a folder of ours: its
// last part, without separators, "..", control characters or a leading dot.
QString BiztonsagosFajlnev(const QString& PortalNev);
// The private folder of files downloaded to be looked at (created, 0700).
QString MegtekintesMappa();

}  // namespace frmTervixFajlLetolto
