/*
 * Runs one form for all the value prompts and checks the input before the form may close with OK.
 * An entry routine gets the form from NewDialog, where InitMode shows the editor group of the
 * wanted kind, then sets flags, limits and the starting value and calls Run. The OK button leads
 * through b_OKClick to CheckValue, which reads FMode and those fields, so they must be set before
 * Run. A refused value leaves the dialog open. After a cancel the routine returns false and the
 * caller's variable keeps its value.
 */
#include "ui/frmgetvalue.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/core/variants.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "ui/cxdbsablonmemo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <limits>
#include <memory>

using frmTervixMsgDialog::TervixShowMessage;
using kxsimpletranstools::GlobalTransTool;

namespace {

// A default QVariant() or a null means no limit. A limit of 0 is a real limit, since it is valid
// and not null.
bool HasLimit(const QVariant& v) { return v.isValid() && !v.isNull(); }

QDate ToDate(TDateTime v) { return DateTimeToQDate(v); }
// A cleared date editor gives an invalid date, which becomes 0.0. CheckLimits can then treat an
// empty date just like a zero number.
TDateTime FromDate(const QDate& d) { return d.isValid() ? QDateTimeToDateTime(QDateTime(d, QTime(0, 0))) : 0.0; }

// First day of the quarter that holds today. The integer division drops the month's place within
// the quarter: for May (5 - 1) / 3 is 1, and 1 * 3 + 1 gives April.
QDate QuarterStart(const QDate& today)
{
    return QDate(today.year(), ((today.month() - 1) / 3) * 3 + 1, 1);
}

}  // namespace

// Sets up the editors of all kinds at once, because the kind is known only when InitMode runs.
// What differs from call to call is set by the entry routines.
Tfrm_GetValue::Tfrm_GetValue(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCanSaveUserSetting(false);
    setupUi(this);
    e_str->OnKeyPress = [this](QObject* s, QChar& k) { e_strKeyPress(s, k); };
    m_memo->SetScrollBars(ssVertical);
    ce_float->SetDecimalPlaces(2);
    // The part after the semicolon formats negative numbers. The comma asks for thousands
    // separators, and two decimals are always shown.
    ce_float->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    connect(b_lookup_clear, &QPushButton::clicked, this, [this] { b_lookup_clearClick(b_lookup_clear); });
    d_datum->SetDisplayFormat(QStringLiteral("yy.mm.dd. ddd"));
    d_datum->SetDateButtons(btnToday);
    d_kezd->SetDateButtons(btnClear | btnToday);
    d_vege->SetDateButtons(btnClear | btnToday);
    pmIdoszak = new QMenu(this);
    pmIdoszak->setObjectName(QStringLiteral("pmIdoszak"));
    // The position of a text is cast to TIdoszak in the loop below, so both lists must keep the
    // same order. Item 4, "Előző hónap", has to match idElozoHonap, which is also 4.
    const char* items[] = {"Aktuális hét", "Aktuális hónap", "Aktuális negyedév", "Előző hét", "Előző hónap",
                           "Előző negyedév", "Következő hét", "Következő hónap", "Következő negyedév"};
    for (int i = 0; i < 9; ++i) {
        // Separators before items 3 and 6 split the menu into current, previous and next periods.
        if (i == 3 || i == 6)
            pmIdoszak->addSeparator();
        QAction* a = pmIdoszak->addAction(QString::fromUtf8(items[i]));
        connect(a, &QAction::triggered, this, [this, i] { IdoszakClick(TIdoszak(i)); });
    }
    btnIntervalDateButton->setMenu(pmIdoszak);
    DatumIdo->SetDisplayFormat(QStringLiteral("yy.mm.dd. ddd hh:nn"));
    DatumIdo->SetDateButtons(btnNow | btnToday);
    DatumIdo->SetDropDownOnActivate(true);
    ce_edit->SetDecimalPlaces(4);
    // Shows at least two and at most four decimals: 1.5 as 1.50, 1.2345 in full.
    ce_edit->SetDisplayFormat(QStringLiteral(",0.00##;-,0.00##"));
    ce_edit->SetEditFormat(QStringLiteral("#.####"));
    ce_edit->SetAlignment(Qt::AlignCenter);
    cxButton2->SetModalResult(mrCancel);
    // OK has no modal result of its own, unlike the cancel button; b_OKClick sets it once the
    // value has passed the check.
    connect(b_OK, &QPushButton::clicked, this, [this] { b_OKClick(b_OK); });
    // one group at a time (the form is sized to its content when created)
    ShowGroupOfMode(sgvt_Str);
}

Tfrm_GetValue::~Tfrm_GetValue()
{
    BeforeDestruction();
}

void Tfrm_GetValue::RefreshFormProperties()
{
    // Cleared again before the base class refreshes, so that the refresh finds it off.
    SetCanSaveUserSetting(false);
    TTervixDevExForm::RefreshFormProperties();
}

// Maps a kind to the panel that holds its editors. Plain strings and bar codes share p_str and
// therefore the same editor, e_str.
QWidget* Tfrm_GetValue::GroupOfMode(TTervixGetValueType AMode) const
{
    switch (AMode) {
    case sgvt_Str:
    case sgvt_BarCode: return p_str;
    case sgvt_Memo: return p_memo;
    case sgvt_Int: return p_int;
    case sgvt_Float: return p_float;
    case sgvt_Boolean: return p_boolean;
    case sgvt_Lookup: return p_lookup;
    case sgvt_Date: return p_Date;
    case sgvt_DateInterval: return p_dateinterval;
    case sgvt_DBMemo: return p_dbmemo;
    case sgvt_Combo: return p_Combo;
    case sgvt_Datetime: return p_datetime;
    case sgvt_Currency: return p_currency;
    case sgvt_CheckListBox: return p_checklistbox;
    }
    // Reached only by a value that has no case above.
    return p_str;
}

void Tfrm_GetValue::ShowGroupOfMode(TTervixGetValueType AMode)
{
    QWidget* picked = GroupOfMode(AMode);
    // Only direct children of lc_alap are switched, so widgets inside a panel keep their own
    // visible state. Anything else placed directly in lc_alap would be hidden here too.
    for (QWidget* g : lc_alap->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        g->setVisible(g == picked);
}

// Must run before an entry routine changes size or border, since it resets the client size to 480
// by 36. The texts pass through the translation tool, so callers hand over untranslated ones.
void Tfrm_GetValue::InitMode(TTervixGetValueType AMode, const QString& ACaption, const QString& APrompt)
{
    SetClientWidth(480);
    SetClientHeight(36);
    SetCaption(GlobalTransTool()->CrossTransEx(ACaption));
    cxLabel1->setText(GlobalTransTool()->CrossTransEx(APrompt));
    FMode = AMode;
    ShowGroupOfMode(AMode);
    // The focus goes to the inner line edit, so a code can be entered at once.
    if (AMode == sgvt_BarCode)
        SetActiveControl(e_str->LineEdit());
    // Comes last, when the visible panel and the prompt text are settled.
    DoCheckDevExLayout();
}

// Shows a message for the first rule that fails and returns false. The bounds are inclusive: with
// 1 and 10, both 1 and 10 pass and 10.5 is refused. The zero test comes first, so 0 is refused
// even within -5 to 5 unless FZeroAllowed is set. With it set, 0 must still meet the limits, and a
// minimum of 1 refuses it.
bool Tfrm_GetValue::CheckLimits(double AValue, bool ACheckZero)
{
    if (ACheckZero && AValue == 0 && !FZeroAllowed) {
        TervixShowMessage(QStringLiteral("Az érték nem lehet 0!"));
        return false;
    }
    if (HasLimit(FMinValue) && AValue < FMinValue.toDouble()) {
        TervixShowMessage(QStringLiteral("Az érték kisebb a minimumnál!"));
        return false;
    }
    if (HasLimit(FMaxValue) && AValue > FMaxValue.toDouble()) {
        TervixShowMessage(QStringLiteral("Az érték nagyobb a maximumnál!"));
        return false;
    }
    return true;
}

// Tells whether the dialog may close with OK. Each kind looks only at the flags that concern it,
// and a refusal has already been shown to the user when false comes back.
bool Tfrm_GetValue::CheckValue()
{
    // Text made only of blanks counts as empty.
    auto notEmpty = [this](const QString& text) {
        if (text.trimmed().isEmpty() && !FEmptyStringAllowed) {
            TervixShowMessage(QStringLiteral("Az érték nem lehet üres!"));
            return false;
        }
        return true;
    };
    switch (FMode) {
    case sgvt_Str:
    case sgvt_BarCode: return notEmpty(e_str->Text());
    case sgvt_Memo: return notEmpty(m_memo->Text());
    case sgvt_Int: return CheckLimits(spe_int->Value(), true);
    case sgvt_Float: return CheckLimits(ce_float->Value(), true);
    // A date is compared as a day number at midnight, so limits must convert to such numbers. With
    // a minimum of 45000.5 the day 45000 is refused.
    case sgvt_Date: return CheckLimits(FromDate(d_datum->Date()), true);
    case sgvt_Datetime:
        return CheckLimits(DatumIdo->DateTime().isValid() ? QDateTimeToDateTime(DatumIdo->DateTime()) : 0.0, true);
    case sgvt_Lookup: {
        const QVariant v = lu_lookup->EditValue();
        // Both a null and an empty text count as no choice. A key of 0 passes, because its text is
        // "0".
        if (!FNullAllowed && (v.isNull() || v.toString().isEmpty())) {
            TervixShowMessage(QStringLiteral("Az érték nem lehet üres!"));
            return false;
        }
        return true;
    }
    case sgvt_DateInterval: {
        const TDateTime kezd = FromDate(d_kezd->Date()), vege = FromDate(d_vege->Date());
        // The zero test is off here, so a cleared end goes on as 0.0 and is refused only by a
        // limit or by the order test below.
        if (!CheckLimits(kezd, false) || !CheckLimits(vege, false))
            return false;
        // Equal dates pass, which allows a range of one day. An empty start with a filled end also
        // passes this test, while a filled start with an empty end fails it.
        if (vege < kezd) {
            TervixShowMessage(QStringLiteral("A dátumintervallum kezdete nem lehet később annak végénél!"));
            return false;
        }
        return true;
    }
    case sgvt_Combo:
        // Only mode 2, the choice by index, can demand a selection. ItemIndex is negative while no
        // item is chosen.
        if (!FEmptyStringAllowed && FComboSelectionMode == 2 && cbCombo->ItemIndex() < 0) {
            TervixShowMessage(QStringLiteral("Muszáj kiválasztania egy tételt!"));
            return false;
        }
        return true;
    case sgvt_CheckListBox:
        if (!FEmptyListAllowed && clb_ertekek->CheckedObjects().isEmpty()) {
            TervixShowMessage(QStringLiteral("A lista nem lehet üres!"));
            return false;
        }
        return true;
    case sgvt_Boolean:
    case sgvt_DBMemo:
    // No test is made here for these kinds. Currency limits are handed to the editor itself by
    // GetCurrencyValue.
    case sgvt_Currency: return true;
    }
    return true;
}

// Closes the form only if CheckValue agrees. The focus is dropped and the number text handed back
// first, because CheckValue and the entry routine read the editors' values, not the text being
// typed. Also called for Enter in bar code mode.
void Tfrm_GetValue::b_OKClick(QObject*)
{
    // a value still being typed counts
    if (QWidget* w = QApplication::focusWidget())
        if (isAncestorOf(w))
            w->clearFocus();
    if (FMode == sgvt_Float)
        ce_float->SetEditingText(ce_float->Text());
    if (FMode == sgvt_Currency)
        ce_edit->SetEditingText(ce_edit->Text());
    if (CheckValue())
        SetModalResult(mrOk);
}

// The emptied value passes the check only with FNullAllowed; GetLookupValue shows the button in
// that case alone.
void Tfrm_GetValue::b_lookup_clearClick(QObject*) { lu_lookup->SetEditValue(Null()); }

void Tfrm_GetValue::e_strKeyPress(QObject*, QChar& Key)
{
    // Character 13 is Enter, which accepts a bar code without a click on OK. The key is emptied
    // first, so it does not count as input. In string mode it is left alone.
    if (FMode == sgvt_BarCode && Key == QChar(13)) {
        Key = QChar();
        b_OKClick(b_OK);
    }
}

// Fills both ends of the range but leaves the dialog open. The limits are tested only at OK, so a
// preset may still be refused.
void Tfrm_GetValue::IdoszakClick(TIdoszak AIdoszak)
{
    QDate kezd, vege;
    frmGetValue::IdoszakDatumok(AIdoszak, TodayProvider ? TodayProvider() : QDate::currentDate(), kezd, vege);
    d_kezd->SetDate(kezd);
    d_vege->SetDate(vege);
}

namespace frmGetValue {

// Depends on nothing but its arguments, and both dates belong to the period. A value outside the
// enumeration leaves them unchanged.
void IdoszakDatumok(TIdoszak AIdoszak, const QDate& today, QDate& vKezd, QDate& vVege)
{
    // Weeks start on Monday, which dayOfWeek counts as 1. On Wednesday 15 May 2024 the offset is 1
    // - 3 = -2, giving 13 May; on a Sunday it is -6.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    // Months are stepped from the first day because addMonths shortens late days: 31 March less
    // one month would give the end of February.
    const QDate firstOfMonth(today.year(), today.month(), 1);
    // Steps to the next month's first day and one day back, so month lengths and leap years need
    // no table: 1 February 2024 gives 29 February.
    auto monthEnd = [](const QDate& start) { return start.addMonths(1).addDays(-1); };
    auto quarterEnd = [](const QDate& start) { return start.addMonths(3).addDays(-1); };
    switch (AIdoszak) {
    case idAktualisHet:
        vKezd = monday;
        vVege = vKezd.addDays(6);
        break;
    case idAktualisHonap:
        vKezd = firstOfMonth;
        vVege = monthEnd(vKezd);
        break;
    case idAktualisNegyedev: {
        // Looks for the first quarter end not before today. For 15 May this is 30 June, and the
        // start is then month 6 - 2, so 1 April.
        const int y = today.year();
        if (today <= QDate(y, 3, 31))
            vVege = QDate(y, 3, 31);
        else if (today <= QDate(y, 6, 30))
            vVege = QDate(y, 6, 30);
        else if (today <= QDate(y, 9, 30))
            vVege = QDate(y, 9, 30);
        else
            vVege = QDate(y, 12, 31);
        vKezd = QDate(y, vVege.month() - 2, 1);
        break;
    }
    case idElozoHet:
        vKezd = monday.addDays(-7);
        vVege = vKezd.addDays(6);
        break;
    case idElozoHonap:
        vKezd = firstOfMonth.addMonths(-1);
        vVege = monthEnd(vKezd);
        break;
    case idElozoNegyedev:
        // Crosses the year by itself: 10 February 2024 gives 1 January 2024, then 1 October 2023,
        // and the end is 31 December 2023.
        vKezd = QuarterStart(today).addMonths(-3);
        vVege = quarterEnd(vKezd);
        break;
    case idKovetkezoHet:
        vKezd = monday.addDays(7);
        vVege = vKezd.addDays(6);
        break;
    case idKovetkezoHonap:
        vKezd = firstOfMonth.addMonths(1);
        vVege = monthEnd(vKezd);
        break;
    case idKovetkezoNegyedev:
        // From 20 November 2024 the quarter starts on 1 October, so the next one runs from 1
        // January to 31 March 2025.
        vKezd = QuarterStart(today).addMonths(3);
        vVege = quarterEnd(QDate(vKezd.year(), vKezd.month(), 1));
        break;
    }
}

namespace {

using TDialog = std::unique_ptr<Tfrm_GetValue, TFormDeleter>;

// The form has no owner; the returned pointer frees it when the entry routine ends, whichever way
// it leaves.
TDialog NewDialog(TTervixGetValueType mode, const QString& caption, const QString& prompt)
{
    TDialog dlg(CreateForm<Tfrm_GetValue>(nullptr));
    dlg->InitMode(mode, caption, prompt);
    return dlg;
}

// Any result other than mrOk counts as a cancel.
bool Run(Tfrm_GetValue* dlg) { return dlg->ShowModal() == mrOk; }

void SetLimits(Tfrm_GetValue* dlg, const QVariant& Min, const QVariant& Max)
{
    dlg->FMinValue = Min;
    dlg->FMaxValue = Max;
}

// Undoes the line break change made for the memo and trims the whole text, not each line: "a\nb\n"
// becomes "a\r\nb". Existing pairs are reduced first, so that no stray "\r" stays at a line's end.
QString TrimmedLines(const QString& text)
{
    // the lines as the memo holds them, joined with the system's line break
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t.split(QLatin1Char('\n')).join(QLatin1String("\r\n")).trimmed();
}

// Common part of the string and bar code prompts; the mode decides whether Enter accepts. The
// result is trimmed, so " ab " comes back as "ab", also when the input is masked.
bool StringDialog(TTervixGetValueType mode, const QString& ACaption, const QString& APrompt, QString& Value,
                  int MaxLength, bool Password, bool EmptyAllowed)
{
    TDialog dlg = NewDialog(mode, ACaption, APrompt);
    dlg->FEmptyStringAllowed = EmptyAllowed;
    dlg->e_str->SetMaxLength(MaxLength);
    dlg->e_str->SetText(Value);
    if (Password)
        dlg->e_str->SetPasswordChar(QLatin1Char('*'));
    if (!Run(dlg.get()))
        return false;
    Value = dlg->e_str->Text().trimmed();
    return true;
}

// Common part of the two float prompts. A null Note means the prompt has no note; otherwise the
// note's row is shown and its text is returned, without any check, along with the number.
bool FloatDialog(const QString& ACaption, const QString& APrompt, double& Value, QString* Note, bool ZeroAllowed,
                 const QVariant& Min, const QVariant& Max)
{
    TDialog dlg = NewDialog(sgvt_Float, ACaption, APrompt);
    dlg->FZeroAllowed = ZeroAllowed;
    SetLimits(dlg.get(), Min, Max);
    dlg->ce_float->SetValue(Value);
    if (Note) {
        dlg->layMegjegyzes->setVisible(true);
        dlg->Megjegyzes->SetText(*Note);
        // Adds room for the note's row to the height that InitMode left.
        dlg->SetClientHeight(dlg->ClientHeight() + 30);
    }
    if (!Run(dlg.get()))
        return false;
    Value = dlg->ce_float->Value();
    if (Note)
        *Note = dlg->Megjegyzes->Text();
    return true;
}

}  // namespace

bool GetStringValue(const QString& ACaption, const QString& APrompt, QString& Value, int MaxLength, bool Password,
                    bool EmptyAllowed)
{
    return StringDialog(sgvt_Str, ACaption, APrompt, Value, MaxLength, Password, EmptyAllowed);
}

bool GetBarCodeValue(const QString& ACaption, const QString& APrompt, QString& Value, int MaxLength,
                     bool EmptyAllowed)
{
    return StringDialog(sgvt_BarCode, ACaption, APrompt, Value, MaxLength, false, EmptyAllowed);
}

bool GetMemoValue(const QString& ACaption, const QString& APrompt, QString& Value, bool EmptyAllowed, int,
                  bool WordWrap)
{
    TDialog dlg = NewDialog(sgvt_Memo, ACaption, APrompt);
    // Set after NewDialog, because the constructor and InitMode give the form a fixed border and a
    // low, one-line size.
    dlg->SetBorderStyle(bsSizeable);
    dlg->resize(400, 300);
    dlg->FEmptyStringAllowed = EmptyAllowed;
    QString lines = Value;
    // The memo gets plain "\n" breaks; TrimmedLines restores "\r\n" on the way out.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    dlg->m_memo->SetText(lines);
    dlg->m_memo->SetWordWrap(WordWrap);
    if (!Run(dlg.get()))
        return false;
    Value = TrimmedLines(dlg->m_memo->Text());
    return true;
}

// Edits the field in place through the data binding, so there is no value to hand back. The
// routine itself does not open, post or cancel Query; the result only tells how the dialog was
// closed.
bool EditDBMemoValue(const QString& ACaption, const QString& APrompt, TDataSet* Query, const QString& FieldName,
                     bool ReadOnly)
{
    TDialog dlg = NewDialog(sgvt_DBMemo, ACaption, APrompt);
    dlg->SetBorderStyle(bsSizeable);
    dlg->DBMemo->setMinimumHeight(200);
    dlg->DBMemo->setMinimumHeight(200);
    TDataSource source;
    source.SetDataSet(Query);
    dlg->DBMemo->DataBinding()->SetDataSource(&source);
    dlg->DBMemo->DataBinding()->SetDataField(FieldName);
    dlg->DBMemo->SetReadOnly(ReadOnly);
    dlg->DoCheckDevExLayout();
    const bool ok = Run(dlg.get());
    // The local source is declared after the dialog and so is destroyed before it. Without this
    // line the memo would still be bound to a source that is gone.
    dlg->DBMemo->DataBinding()->SetDataSource(nullptr);
    return ok;
}

bool GetIntegerValue(const QString& ACaption, const QString& APrompt, int& Value, bool ZeroAllowed,
                     const QVariant& Min, const QVariant& Max)
{
    TDialog dlg = NewDialog(sgvt_Int, ACaption, APrompt);
    dlg->FZeroAllowed = ZeroAllowed;
    SetLimits(dlg.get(), Min, Max);
    // The editor's own range is replaced only if a limit is given, and a missing side gets the int
    // bound: a minimum of 1 alone gives 1 to 2147483647. CheckLimits tests the same limits again
    // at OK.
    if (HasLimit(Min) || HasLimit(Max)) {
        dlg->spe_int->SetMinValue(HasLimit(Min) ? Min.toDouble() : double(std::numeric_limits<int>::min()));
        dlg->spe_int->SetMaxValue(HasLimit(Max) ? Max.toDouble() : double(std::numeric_limits<int>::max()));
    }
    dlg->spe_int->SetValue(Value);
    if (!Run(dlg.get()))
        return false;
    Value = dlg->spe_int->Value();
    return true;
}

bool GetFloatValue(const QString& ACaption, const QString& APrompt, double& Value, bool ZeroAllowed,
                   const QVariant& Min, const QVariant& Max)
{
    return FloatDialog(ACaption, APrompt, Value, nullptr, ZeroAllowed, Min, Max);
}

bool GetFloatValueWithNote(const QString& ACaption, const QString& APrompt, double& Value, QString& Note,
                           bool ZeroAllowed, const QVariant& Min, const QVariant& Max)
{
    return FloatDialog(ACaption, APrompt, Value, &Note, ZeroAllowed, Min, Max);
}

bool GetCurrencyValue(const QString& ACaption, const QString& APrompt, double& Value, const QVariant& Min,
                      const QVariant& Max)
{
    TDialog dlg = NewDialog(sgvt_Currency, ACaption, APrompt);
    dlg->FZeroAllowed = true;
    SetLimits(dlg.get(), Min, Max);
    if (HasLimit(Min) || HasLimit(Max)) {
        // The lowest double is -max(); min() would be the smallest positive one.
        dlg->ce_edit->SetMinValue(HasLimit(Min) ? Min.toDouble() : -std::numeric_limits<double>::max());
        dlg->ce_edit->SetMaxValue(HasLimit(Max) ? Max.toDouble() : std::numeric_limits<double>::max());
    }
    dlg->ce_edit->SetValue(Value);
    if (!Run(dlg.get()))
        return false;
    Value = dlg->ce_edit->Value();
    return true;
}

bool GetDateValue(const QString& ACaption, const QString& APrompt, TDateTime& Value, bool ZeroAllowed,
                  const QVariant& Min, const QVariant& Max)
{
    TDialog dlg = NewDialog(sgvt_Date, ACaption, APrompt);
    dlg->FZeroAllowed = ZeroAllowed;
    SetLimits(dlg.get(), Min, Max);
    // The time of day is cut off on the way in and the result is midnight of the chosen day:
    // 45000.75 starts as day 45000.
    dlg->d_datum->SetDate(ToDate(DateOf(Value)));
    if (!Run(dlg.get()))
        return false;
    Value = FromDate(dlg->d_datum->Date());
    return true;
}

bool GetDateTimeValue(const QString& ACaption, const QString& APrompt, TDateTime& Value, bool ZeroAllowed,
                      const QVariant& Min, const QVariant& Max)
{
    TDialog dlg = NewDialog(sgvt_Datetime, ACaption, APrompt);
    dlg->FZeroAllowed = ZeroAllowed;
    SetLimits(dlg.get(), Min, Max);
    dlg->DatumIdo->SetDateTime(DateTimeToQDateTime(Value));
    if (!Run(dlg.get()))
        return false;
    const QDateTime dt = dlg->DatumIdo->DateTime();
    // Keeps the time of day. An empty editor gives 0.0, which CheckValue lets through only when
    // ZeroAllowed is set.
    Value = dt.isValid() ? QDateTimeToDateTime(dt) : 0.0;
    return true;
}

bool GetDateInterval(const QString& ACaption, const QString& APrompt, TDateTime& FromDate_, TDateTime& ToDate_,
                     const QVariant& Min, const QVariant& Max, bool ShowPeriodButton)
{
    TDialog dlg = NewDialog(sgvt_DateInterval, ACaption, APrompt);
    SetLimits(dlg.get(), Min, Max);
    dlg->laybtnIntervalDateButton->setVisible(ShowPeriodButton);
    dlg->d_kezd->SetDate(ToDate(DateOf(FromDate_)));
    dlg->d_vege->SetDate(ToDate(DateOf(ToDate_)));
    if (!Run(dlg.get()))
        return false;
    // An end left empty comes back as 0.0.
    FromDate_ = FromDate(dlg->d_kezd->Date());
    ToDate_ = FromDate(dlg->d_vege->Date());
    return true;
}

bool GetComboValue(const QString& ACaption, const QString& APrompt, QString& Value, const QStringList& Items,
                   bool FixedList)
{
    TDialog dlg = NewDialog(sgvt_Combo, ACaption, APrompt);
    dlg->cbCombo->SetItems(dlg->cbCombo->Items() + Items);
    dlg->cbCombo->SetEditValue(Value);
    // Neither 0 nor 1 makes CheckValue demand a choice, so an empty text can be returned. With a
    // fixed list the user can only pick; otherwise free text is accepted too.
    dlg->FComboSelectionMode = FixedList ? 1 : 0;
    dlg->cbCombo->SetDropDownListStyle(FixedList ? lsFixedList : lsEditList);
    if (!Run(dlg.get()))
        return false;
    Value = dlg->cbCombo->Text();
    return true;
}

bool GetComboItemIndex(const QString& ACaption, const QString& APrompt, int& Index, const QStringList& Items,
                       bool MustChoose)
{
    TDialog dlg = NewDialog(sgvt_Combo, ACaption, APrompt);
    dlg->cbCombo->SetItems(dlg->cbCombo->Items() + Items);
    // The empty string flag serves here as "no choice allowed"; CheckValue reads it together with
    // mode 2.
    dlg->FEmptyStringAllowed = !MustChoose;
    dlg->FComboSelectionMode = 2;
    dlg->cbCombo->SetDropDownListStyle(lsFixedList);
    // An index outside Items, such as -1, starts the dialog without a preset item.
    if (Index >= 0 && Index < Items.size())
        dlg->cbCombo->SetEditValue(dlg->cbCombo->Items().at(Index));
    if (!Run(dlg.get()))
        return false;
    Index = dlg->cbCombo->ItemIndex();
    return true;
}

bool GetYesNoValue(const QString& ACaption, const QString& APrompt, bool& Value)
{
    TDialog dlg = NewDialog(sgvt_Boolean, ACaption, APrompt);
    (Value ? dlg->rb_igen : dlg->rb_nem)->setChecked(true);
    if (!Run(dlg.get()))
        return false;
    Value = dlg->rb_igen->isChecked();
    return true;
}

bool GetLookupValue(const QString& ACaption, const QString& APrompt, QVariant& Value, TDataSource* DataSource,
                    const QString& KeyFieldNames, const QString& ListFieldNames, const QString& ColumnCaptions,
                    bool NullAllowed)
{
    TDialog dlg = NewDialog(sgvt_Lookup, ACaption, APrompt);
    // The data set is opened before its fields are looked up for the column widths below.
    if (DataSource && DataSource->DataSet())
        DataSource->DataSet()->Open();
    dlg->FNullAllowed = NullAllowed;
    dlg->b_lookup_clear->setVisible(NullAllowed);
    TcxLookupComboBox* lu = dlg->lu_lookup;
    lu->SetListSource(DataSource);
    lu->SetKeyFieldNames(KeyFieldNames);
    const QStringList names = ListFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Empty captions are kept, so they hold their place: "A;;C" leaves the second column without a
    // heading. Missing ones at the end become empty.
    const QStringList captions = ColumnCaptions.split(QLatin1Char(';'));
    QList<TcxLookupListColumn> cols;
    TDataSet* ds = DataSource ? DataSource->DataSet() : nullptr;
    for (int i = 0; i < names.size(); ++i) {
        TcxLookupListColumn c;
        c.FieldName = names[i].trimmed();
        c.Caption = i < captions.size() ? captions[i] : QString();
        TField* f = ds ? ds->FindField(c.FieldName) : nullptr;
        // Width in pixels from the field's width in characters, at most 192: 20 characters of 7
        // pixels give 148, while 30 would give 218 and are cut. An unknown field gets 64.
        const int natural = f ? f->DisplayWidth() * lu->fontMetrics().averageCharWidth() + 8 : 64;
        c.Width = qMin(natural, 192);
        cols.push_back(c);
    }
    lu->SetListColumns(cols);
    lu->SetShowHeader(!ColumnCaptions.isEmpty());
    lu->SetEditValue(Value);
    const bool ok = Run(dlg.get());
    // An invalid variant also counts as null, so the caller gets the one form made by Null().
    if (ok)
        Value = lu->EditValue().isNull() ? Null() : lu->EditValue();
    // Released only after the chosen value has been read, and before the dialog is freed.
    lu->SetListSource(nullptr);
    return ok;
}

bool GetLookupValueSQL(const QString& ACaption, const QString& APrompt, QVariant& Value, const QString& SQL,
                       const QString& KeyFieldNames, const QString& ListFieldNames, const QString& ColumnCaptions,
                       bool NullAllowed)
{
    std::unique_ptr<TTervixQuery> query(CreateTervixQuery(nullptr, SQL));
    query->Open();
    // Declared after the query, so it is destroyed first, while its data set still exists.
    TDataSource source;
    source.SetDataSet(query.get());
    return GetLookupValue(ACaption, APrompt, Value, &source, KeyFieldNames, ListFieldNames, ColumnCaptions,
                          NullAllowed);
}

// Ids are matched as decimal text, so an entry such as "07" does not tick item 7.
bool GetCheckListValues(const QString& ACaption, const QString& APrompt, const QList<QPair<QString, int>>& Items,
                        QStringList& SelectedIds, bool EmptyListAllowed)
{
    TDialog dlg = NewDialog(sgvt_CheckListBox, ACaption, APrompt);
    dlg->FEmptyListAllowed = EmptyListAllowed;
    dlg->clb_ertekek->Clear();
    for (const auto& item : Items)
        dlg->clb_ertekek->AddItem(item.first, item.second, SelectedIds.contains(QString::number(item.second)));
    if (!Run(dlg.get()))
        return false;
    // With no items there was nothing to choose from, and SelectedIds stays as it was. Otherwise
    // it is rebuilt from the ticked items, so ids that are not among Items drop out.
    if (!Items.isEmpty()) {
        SelectedIds.clear();
        for (qint64 id : dlg->clb_ertekek->CheckedObjects())
            SelectedIds.push_back(QString::number(id));
    }
    return true;
}

}  // namespace frmGetValue
