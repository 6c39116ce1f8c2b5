/*
 * Fills a combo from the listak row whose mezo matches the combo's key, and opens the list editor
 * on a click. Loaded has to run after the combo, its data source and the table name are set,
 * because the key is built from them. The buttons share one query and thus one cursor, so each use
 * locates its own row first.
 */
#include "ui/cxedbtervixbutton.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "ui/cxtervixdbcombobox.h"

#include <QCoreApplication>

namespace cxEDBTervixButton {

TTervixQuery* ListakQuery()
{
    static QPointer<TTervixQuery> query;
    // The application object owns the query; the guarded pointer lets it be made again if it was
    // destroyed.
    if (!query)
        query = CreateTervixQuery(QCoreApplication::instance(), QStringLiteral("select * from listak"), true,
                                  QStringLiteral("mezo"));
    return query;
}

}  // namespace cxEDBTervixButton

namespace {

// The shared query on the field's row (case-sensitive: the key is lower case).
bool LocateRow(TTervixQuery* q, const QString& key)
{
    // Opened on first need and left open, so later lookups reuse the loaded rows.
    if (!q->Active())
        q->Open();
    return q->Locate(QStringLiteral("mezo"), key);
}

}  // namespace

TcxEDBTervixBtn::TcxEDBTervixBtn(QWidget* parent)
    : TButton(parent)
{
    setFixedSize(25, 15);
    setFlat(true);
    setIcon(GlyphResource(QStringLiteral("ADDGLYPH")));
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TcxEDBTervixBtn::Loaded()
{
    FillUpValues();
}

void TcxEDBTervixBtn::FillUpValues()
{
    // An error in reading or seeding the list must not stop the form from loading.
    try {
        if (!FDBComboBox || !FDBComboBox->DataBinding()->DataSource()
            || !FDBComboBox->DataBinding()->DataSource()->DataSet())
            return;
        TTervixQuery* q = cxEDBTervixButton::ListakQuery();
        const QString key = cxTervixDBComboBox::ListaKulcs(FTablanev, FDBComboBox);
        if (key.isEmpty())
            return;
        if (LocateRow(q, key)) {
            FDBComboBox->SetItems(cxTervixDBComboBox::ListaItems(q->FieldByName(QStringLiteral("lista"))->AsString()));
        } else {
            // With no row yet, the combo's present items become the stored list, so the next load
            // finds them under this key.
            q->Append();
            q->FieldByName(QStringLiteral("mezo"))->SetAsString(key);
            q->FieldByName(QStringLiteral("lista"))->SetAsString(cxTervixDBComboBox::ListaText(FDBComboBox->Items()));
            q->Post();
        }
    } catch (...) {
        // The design-time items stay.
    }
}

void TcxEDBTervixBtn::Click()
{
    if (FDBComboBox) {
        const QString key = cxTervixDBComboBox::ListaKulcs(FTablanev, FDBComboBox);
        if (!key.isEmpty()) {
            TTervixQuery* q = cxEDBTervixButton::ListakQuery();
            // The editor writes through the shared query itself, so the other buttons see the
            // change without a reopen; hence the false at the end.
            cxTervixDBComboBox::ListaSzerkesztes(
                FDBComboBox, key,
                [&](bool& Found) -> TDataSet* {
                    Found = LocateRow(q, key);
                    return q;
                },
                false);
        }
    }
    // Runs after the list editor has closed, and also when there is no combo or no key.
    if (OnClick)
        OnClick(this);
}
