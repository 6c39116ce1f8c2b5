#pragma once
// "Levél sablon nyomtatás": an RTF letter template filled with the quote's
// data through its placeholders and previewed.

#include "framework/tervixformdevexunit.h"
#include "ui_rtfnyomtat.h"

#include <QDate>
#include <QString>

#include <memory>

class QComboBox;
class TTervixQuery;
class TcxTextEdit;
struct TRTFMezok {
    QString Ceg, Tel, Fax, Cimzett, Ar, Kelt, Iktszam;
};

class TRTFNyomtatForm : public TTervixDevExForm, public Ui::TRTFNyomtatForm {
    Q_OBJECT
public:
    explicit TRTFNyomtatForm(QObject* AOwner = nullptr);
    ~TRTFNyomtatForm() override;

    TTervixQuery* qSablon;

    TRTFMezok Mezok() const;
    void SetMezok(const TRTFMezok& Mezok);
    // The chosen template's RTF with the placeholders filled.
    QString KitoltottRtf() const;
    void MegnezClick();
    void TorzsadatokClick();

protected:
    void DoShow() override;

private:
    void SablonokBetoltese();
};

namespace RTFNyomtat {

// The letter date: four-digit year, ". ", the month's name, " ", the
// two-digit day and ".".
QString KeltSzoveg(const QDate& Datum);
// Every "<ceg>", "<tel>", "<fax>", "<ar>", "<kelt>", "<cimzett>" and
// "<iktszam>" in this order, in any case, replaced by its field. A field's
// RTF control characters (\ { }) and its characters beyond ASCII go in as
// RTF escapes, so any text keeps the document whole.
QString Behelyettesites(const QString& Rtf, const TRTFMezok& Mezok);
// A field's text as RTF.
QString RtfSzoveg(const QString& Text);
// The window filled with the fields, shown modally.
void SablonLevelNyomtatas(const TRTFMezok& Mezok);

}  // namespace RTFNyomtat
