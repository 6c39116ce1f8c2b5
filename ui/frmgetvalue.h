/*
 * Declares the form and the routines of frmGetValue through which it is used. The prompts that
 * take a value by reference use it as the starting value, write it back only after OK and return
 * true in that case. They block until the modal dialog closes, and they pass their options to the
 * form through its public fields.
 */
#pragma once
// The value dialog: one modal dialog that asks for a single value of one of
// fourteen kinds, and the entry routines that prepare, show and free it.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_frmgetvalue.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

class QMenu;
class TDataSet;
class TDataSource;

// The kind selects both the visible panel and the check at OK. A new kind needs a case in
// GroupOfMode and in CheckValue; without them it would show the string panel and be accepted
// unchecked.
enum TTervixGetValueType {
    sgvt_Str, sgvt_BarCode, sgvt_Memo, sgvt_Int, sgvt_Float, sgvt_Boolean, sgvt_Lookup, sgvt_Date,
    sgvt_DateInterval, sgvt_DBMemo, sgvt_Combo, sgvt_Datetime, sgvt_Currency, sgvt_CheckListBox
};

// The period presets of the date range, in menu order.
enum TIdoszak {
    // Menu indexes are cast to this type, so the values must run from 0 without gaps.
    idAktualisHet, idAktualisHonap, idAktualisNegyedev, idElozoHet, idElozoHonap, idElozoNegyedev,
    idKovetkezoHet, idKovetkezoHonap, idKovetkezoNegyedev
};

// One instance serves one question. InitMode comes first, then the fields and editors are filled,
// then the form is shown; the fields are public because the free routines set them directly.
class Tfrm_GetValue : public TTervixDevExForm, public Ui::Tfrm_GetValue {
    Q_OBJECT
public:
    explicit Tfrm_GetValue(QObject* AOwner = nullptr);
    ~Tfrm_GetValue() override;
    // The dialog neither loads nor saves a position or size.
    void RefreshFormProperties() override;

    // Built in the constructor as a child of the form and attached to the period button.
    QMenu* pmIdoszak = nullptr;

    // Set by InitMode; changing it alone would leave another kind's panel visible.
    TTervixGetValueType FMode = sgvt_Str;
    // Read for lookups only. Like the flags below it starts as false, so the strict check applies
    // unless a caller relaxes it.
    bool FNullAllowed = false;
    // Read for integers, floats, dates and date-times; for the last two, zero means an empty
    // editor.
    bool FZeroAllowed = false;
    bool FEmptyListAllowed = false;
    // Covers strings, bar codes and memos, and also the combo box in mode 2.
    bool FEmptyStringAllowed = false;
    // 0: free text, 1: text from a fixed list, 2: index of an item. Only 2 can require a choice.
    int FComboSelectionMode = 0;
    // Inclusive bounds, read as numbers; an invalid or null variant means that side is open.
    QVariant FMinValue;
    QVariant FMaxValue;

    void InitMode(TTervixGetValueType AMode, const QString& ACaption, const QString& APrompt);
    bool CheckValue();
    // ACheckZero is false for the ends of a date range, where an empty end is not refused as zero.
    bool CheckLimits(double AValue, bool ACheckZero);

    void b_OKClick(QObject* Sender);
    void b_lookup_clearClick(QObject* Sender);
    // Key is a reference so that the handler can swallow the Enter it has used.
    void e_strKeyPress(QObject* Sender, QChar& Key);
    // The period menu's items (pmIdoszak), with today's date.
    void IdoszakClick(TIdoszak AIdoszak);
    // The date "today" of the period items (tests set a fixed one).
    std::function<QDate()> TodayProvider;

private:
    QWidget* GroupOfMode(TTervixGetValueType AMode) const;
    void ShowGroupOfMode(TTervixGetValueType AMode);
};

namespace frmGetValue {

// The start and end of a period preset for the day today.
void IdoszakDatumok(TIdoszak AIdoszak, const QDate& today, QDate& vKezd, QDate& vVege);

// EmptyAllowed also decides about text made only of blanks; the returned text is trimmed.
bool GetStringValue(const QString& ACaption, const QString& APrompt, QString& Value, int MaxLength = 0,
                    bool Password = false, bool EmptyAllowed = false);
bool GetBarCodeValue(const QString& ACaption, const QString& APrompt, QString& Value, int MaxLength = 0,
                     bool EmptyAllowed = false);
// The integer argument is accepted and not used (callers pass 0 or 100).
bool GetMemoValue(const QString& ACaption, const QString& APrompt, QString& Value, bool EmptyAllowed = false,
                  int Unused = 0, bool WordWrap = true);
// Query must have the named field and stay alive during the call, since the memo works on it
// directly.
bool EditDBMemoValue(const QString& ACaption, const QString& APrompt, TDataSet* Query, const QString& FieldName,
                     bool ReadOnly = false);
// ZeroAllowed lifts only the ban on 0; Min and Max still apply to it.
bool GetIntegerValue(const QString& ACaption, const QString& APrompt, int& Value, bool ZeroAllowed = false,
                     const QVariant& Min = QVariant(), const QVariant& Max = QVariant());
bool GetFloatValue(const QString& ACaption, const QString& APrompt, double& Value, bool ZeroAllowed = false,
                   const QVariant& Min = QVariant(), const QVariant& Max = QVariant());
// Note is both the starting text and the result, and may be empty.
bool GetFloatValueWithNote(const QString& ACaption, const QString& APrompt, double& Value, QString& Note,
                           bool ZeroAllowed = false, const QVariant& Min = QVariant(),
                           const QVariant& Max = QVariant());
// Has no ZeroAllowed argument: 0 is accepted if it lies within the limits.
bool GetCurrencyValue(const QString& ACaption, const QString& APrompt, double& Value,
                      const QVariant& Min = QVariant(), const QVariant& Max = QVariant());
bool GetDateValue(const QString& ACaption, const QString& APrompt, TDateTime& Value, bool ZeroAllowed = false,
                  const QVariant& Min = QVariant(), const QVariant& Max = QVariant());
bool GetDateTimeValue(const QString& ACaption, const QString& APrompt, TDateTime& Value,
                      bool ZeroAllowed = false, const QVariant& Min = QVariant(), const QVariant& Max = QVariant());
// The limits apply to both ends, and the start may not be later than the end. ShowPeriodButton
// offers the TIdoszak presets.
bool GetDateInterval(const QString& ACaption, const QString& APrompt, TDateTime& FromDate, TDateTime& ToDate,
                     const QVariant& Min = QVariant(), const QVariant& Max = QVariant(),
                     bool ShowPeriodButton = false);
bool GetComboValue(const QString& ACaption, const QString& APrompt, QString& Value, const QStringList& Items,
                   bool FixedList = false);
// Index becomes negative when nothing is chosen, which is possible only without MustChoose.
bool GetComboItemIndex(const QString& ACaption, const QString& APrompt, int& Index, const QStringList& Items,
                       bool MustChoose = false);
bool GetYesNoValue(const QString& ACaption, const QString& APrompt, bool& Value);
// Field names and captions are lists separated by semicolons and paired by position; an empty
// ColumnCaptions hides the header. DataSource stays the caller's, but its data set is opened and
// left open.
bool GetLookupValue(const QString& ACaption, const QString& APrompt, QVariant& Value, TDataSource* DataSource,
                    const QString& KeyFieldNames, const QString& ListFieldNames, const QString& ColumnCaptions,
                    bool NullAllowed = false);
// Runs SQL in a query of its own that lives only for the call.
bool GetLookupValueSQL(const QString& ACaption, const QString& APrompt, QVariant& Value, const QString& SQL,
                       const QString& KeyFieldNames, const QString& ListFieldNames,
                       const QString& ColumnCaptions, bool NullAllowed = false);
// Items: texts with their integer ids.
bool GetCheckListValues(const QString& ACaption, const QString& APrompt, const QList<QPair<QString, int>>& Items,
                        QStringList& SelectedIds, bool EmptyListAllowed = false);

}  // namespace frmGetValue
