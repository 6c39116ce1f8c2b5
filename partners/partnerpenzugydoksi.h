#pragma once
// One financial document of a partner: name, date and the stored file.

#include "framework/tervixformdevexunit.h"
#include "ui_partnerpenzugydoksi.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>

class TDataSet;
class TDataSource;

namespace PartnerPenzugyDoksi {
// The first missing datum's message, empty when the document is complete.
QString Ellenorzes(const QDate& Datum, const QString& Fajlnev, const QByteArray& Fajl, const QString& Nev);
// Writes the stored file to a temporary file named "TPD..." with the
// document's own extension and opens it with its program; programs and
// scripts are refused. False with ErrorText on failure.
bool Megtekintes(const QByteArray& Fajl, const QString& Fajlnev, QString& ErrorText);
// The save dialog's filter for a file name: its extension, then "*.*".
QString MentesSzuro(const QString& Fajlnev);
// The largest file a document takes; a larger one is refused unread.
inline constexpr qint64 CFajlHatar = 64LL * 1024 * 1024;
}  // namespace PartnerPenzugyDoksi

class Tfrm_PartnerPenzugyDoksi : public TTervixDevExForm, public Ui::Tfrm_PartnerPenzugyDoksi {
    Q_OBJECT
public:
    explicit Tfrm_PartnerPenzugyDoksi(QObject* AOwner = nullptr);
    ~Tfrm_PartnerPenzugyDoksi() override;

    TDataSource* DoksiSource;

    // Edits the current row of Doksi (a new one with Uj).
    void Beallitas(TDataSet* Doksi, int PartnerKod, bool Uj);
    void TallozasClick();
    void MegnyitasClick();
    void MentesMaskentClick();
    void OKClick();
    void GombokFrissitese();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    TDataSet* FDoksi = nullptr;
};

namespace frmPartnerPenzugyDoksi {
void PenzugyiDokumentumSzerkesztes(TDataSet* Doksi, int PartnerKod, bool Uj);
}  // namespace frmPartnerPenzugyDoksi
