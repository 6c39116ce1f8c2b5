/*
 * Merges a set of letter fields into an RTF template and previews the result. The window lists the
 * templates of the rtfsablon table in a combo box whose items carry the record's key; the preview
 * finds the chosen record by that key, escapes the field texts and puts them in place of the
 * marks. The template texts are read from qSablon on demand, so it stays open between the clicks
 * and is reopened after the template list has been visited.
 */
#include "quotes/rtfnyomtat.h"

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "quotes/rtfsablon.h"

#include <QComboBox>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace RTFNyomtat {

QString KeltSzoveg(const QDate& Datum)
{
    // The Hungarian settings are passed explicitly, so the month's name does not follow the
    // system's locale.
    return FormatDateTime(L("yyyy. mmmm dd."), QDateToDateTime(Datum), TFormatSettings::Hungarian());
}

QString RtfSzoveg(const QString& Text)
{
    QString s;
    s.reserve(Text.size());
    for (const QChar c : Text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            s += QLatin1Char('\\') + c;
        else if (u < 0x80)
            s += c;
        else
            s += L("\\u") + QString::number(qint16(u)) + L("?");
    }
    return s;
}

QString Behelyettesites(const QString& Rtf, const TRTFMezok& Mezok)
{
    const std::pair<const char*, const QString*> mezok[] = {
        {"<ceg>", &Mezok.Ceg},   {"<tel>", &Mezok.Tel},         {"<fax>", &Mezok.Fax},
        {"<ar>", &Mezok.Ar},     {"<kelt>", &Mezok.Kelt},       {"<cimzett>", &Mezok.Cimzett},
        {"<iktszam>", &Mezok.Iktszam}};
    QString s = Rtf;
    for (const auto& [jel, ertek] : mezok)
        s.replace(L(jel), RtfSzoveg(*ertek), Qt::CaseInsensitive);
    return s;
}

void SablonLevelNyomtatas(const TRTFMezok& Mezok)
{
    TRTFNyomtatForm f;
    f.SetMezok(Mezok);
    f.ShowModal();
}

}  // namespace RTFNyomtat

TRTFNyomtatForm::TRTFNyomtatForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qSablon = CreateTervixQuery(this, L("select kod, nev, rtf from rtfsablon order by nev, kod"));
    qSablon->setObjectName(L("qSablon"));
    setupUi(this);
    edKelt->SetText(RTFNyomtat::KeltSzoveg(QDate::currentDate()));
    connect(btnMegnez, &QPushButton::clicked, this, [this] { MegnezClick(); });
    connect(btnTorzsadatok, &QPushButton::clicked, this, [this] { TorzsadatokClick(); });
    btnBezaras->SetModalResult(mrCancel);
    SablonokBetoltese();
}

TRTFNyomtatForm::~TRTFNyomtatForm() = default;

void TRTFNyomtatForm::SablonokBetoltese()
{
    // The chosen key is saved because clear() drops it. If that template is gone after the reload
    // the first one is chosen, and an empty table gives index -1.
    const QVariant regi = cbSablon->currentData();
    cbSablon->clear();
    qSablon->Close();
    qSablon->Open();
    for (qSablon->First(); !qSablon->Eof(); qSablon->Next())
        cbSablon->addItem(qSablon->FieldByName(L("nev"))->AsString(), qSablon->FieldByName(L("kod"))->AsInteger());
    const int i = regi.isValid() ? cbSablon->findData(regi) : -1;
    cbSablon->setCurrentIndex(i >= 0 ? i : (cbSablon->count() > 0 ? 0 : -1));
    btnMegnez->setEnabled(cbSablon->count() > 0);
}

void TRTFNyomtatForm::DoShow()
{
    TTervixDevExForm::DoShow();
    if (cbSablon->count() > 0)
        cbSablon->setCurrentIndex(0);
}

TRTFMezok TRTFNyomtatForm::Mezok() const
{
    return {edCeg->Text(), edTel->Text(), edFax->Text(), edCimzett->Text(), edAr->Text(), edKelt->Text(),
            edIktszam->Text()};
}

void TRTFNyomtatForm::SetMezok(const TRTFMezok& m)
{
    edCeg->SetText(m.Ceg);
    edTel->SetText(m.Tel);
    edFax->SetText(m.Fax);
    edCimzett->SetText(m.Cimzett);
    edAr->SetText(m.Ar);
    // An empty date keeps the one set by the constructor, today's; the other fields overwrite
    // their edits even when empty.
    if (!m.Kelt.isEmpty())
        edKelt->SetText(m.Kelt);
    edIktszam->SetText(m.Iktszam);
}

QString TRTFNyomtatForm::KitoltottRtf() const
{
    // The combo's key decides, not the cursor, because filling the list leaves qSablon past its
    // last record.
    if (cbSablon->currentIndex() < 0 || !qSablon->Locate(L("kod"), cbSablon->currentData()))
        return QString();
    return RTFNyomtat::Behelyettesites(qSablon->FieldByName(L("rtf"))->AsString(), Mezok());
}

void TRTFNyomtatForm::MegnezClick()
{
    if (cbSablon->currentIndex() < 0)
        return;
    Rtfsablon::RtfElonezet(KitoltottRtf());
}

void TRTFNyomtatForm::TorzsadatokClick()
{
    Rtfsablon::RtfSablonokMegnyitas();
    SablonokBetoltese();
}
