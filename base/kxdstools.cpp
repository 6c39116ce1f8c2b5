/*
 * Helpers around TDataSet and its fields: opening and state checks, copying of records and
 * structures, field creation, display formats, SQL text pieces, grid columns and value lists.
 * Loops that walk a data set switch its controls off through TDisableControls or
 * TKXDataSetProcessor, and several of them put the cursor back afterwards. The list functions form
 * a chain: SQLInListCondition calls GetFieldValuesSQLList, which calls GetFieldValueList, which
 * sets up a collector object, runs its Process and then fetches the result. Many state checks rest
 * on DataSetHasData and IsEditing, so a change in either reaches far. Several functions open or
 * close the data set they are given and leave it that way, which callers must expect.
 */
#include "base/kxdstools.h"
#include "base/basehooks.h"
#include "base/kxrovid.h"

#include "base/kxcrypttools.h"
#include "base/kxdicttools.h"
#include "base/kxrtlproptools.h"
#include "base/kxtextfiles.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/restoreguard.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/grid/cxgrid.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgquery.h"
#include "platform/grid/dbgrid.h"
#include "platform/db/disablecontrols.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QObject>
#include <QScopeGuard>

#include <climits>

// ------------------------------------------------------------ TDummyOnGetText

void TDummyOnGetText::OnGetText(TField* Sender, QString& Text, bool /*DisplayText*/)
{
    // The field's integer is taken as a number of minutes. Without a sender, without an active
    // data set or with a null value the text is emptied, so that a missing time does not show as
    // zero minutes.
    if (Sender && Sender->DataSet() && Sender->DataSet()->Active() && !Sender->IsNull())
        Text = kxsystools::MinutesToHHMM(Sender->AsInteger());
    else
        Text.clear();
}

TDummyOnGetText& DummyOnGetText()
{
    // One shared handler, made at the first call and kept until the program ends, so a field may
    // go on using it for as long as the field exists.
    static TDummyOnGetText handler;
    return handler;
}

// --------------------------------------------------------- TKXDataSetProcessor

TKXDataSetProcessor::TKXDataSetProcessor(TDataSet* DataSet, bool FromFirst, int Count)
    : FDataSet(DataSet), FCount(Count < 0 ? INT_MAX : Count)
{
    // The destructor enables the controls; a failing start does it here.
    TDisableControls disabled(FDataSet);
    // The position is saved before First moves the cursor, because the destructor returns to this
    // bookmark. DataSet is used without a check and must not be null.
    FBookMark = FDataSet->GetBookmark();
    // Without FromFirst the walk begins at the current record and earlier records are not visited.
    if (FromFirst)
        FDataSet->First();
    // From here on the destructor is responsible for enabling the controls. Without the dismissal
    // they would be enabled as soon as the constructor returned, and the screen would follow each
    // step of the walk.
    disabled.Dismiss();
}

TKXDataSetProcessor::~TKXDataSetProcessor()
{
    // The three steps have separate try blocks so that a failure in one does not skip the next;
    // above all the controls must be enabled again. They come last, after the cursor is back, so
    // that they do not show the positions in between.
    try {
        FDataSet->GotoBookmark(FBookMark);
    } catch (...) {
        // The destructor never raises: a bookmark that cannot be reached is left.
    }
    try {
        FDataSet->FreeBookmark(FBookMark);
    } catch (...) {
        // The destructor never raises: freeing the bookmark is best effort.
    }
    try {
        FDataSet->EnableControls();
    } catch (...) {
        // The destructor never raises: the controls stay as they are.
    }
}

void TKXDataSetProcessor::First() { FDataSet->First(); }
void TKXDataSetProcessor::Last() { FDataSet->Last(); }
void TKXDataSetProcessor::Next() { FDataSet->Next(); }
void TKXDataSetProcessor::Prior() { FDataSet->Prior(); }
bool TKXDataSetProcessor::Eof() const { return FDataSet->Eof(); }
bool TKXDataSetProcessor::Bof() const { return FDataSet->Bof(); }

// Moves on and returns true when the walk must stop, either at the end of the data or after FCount
// records. It is called after a record has been handled. With a Count of 2 on five records, the
// first call lowers FCount to 1 and returns false, the second lowers it to 0 and returns true: two
// records were handled.
bool TKXDataSetProcessor::Step()
{
    FDataSet->Next();
    if (FDataSet->Eof())
        return true;
    // A negative Count was turned into INT_MAX by the constructor, which in practice means no
    // limit. A Count of 0 would still let one record through, since the check comes after the
    // move, so callers have to rule out 0 themselves.
    --FCount;
    return FCount < 1;
}

// ---------------------------------------------- TKXCustomDSGetIDFieldValueObject

TKXCustomDSGetIDFieldValueObject::TKXCustomDSGetIDFieldValueObject() = default;
TKXCustomDSGetIDFieldValueObject::~TKXCustomDSGetIDFieldValueObject() = default;

void TKXCustomDSGetIDFieldValueObject::EnsureDictionaries()
{
    // The dictionaries come from a virtual operation, so they cannot be made
    // in the constructor.
    if (!FValues)
        FValues = CreateDictionary();
    if (!FIgnore)
        FIgnore = CreateDictionary();
}

// Replaces the earlier ignore list; a null List leaves it empty. It stays in force for later runs
// of Process until it is set again.
void TKXCustomDSGetIDFieldValueObject::SetIgnoreList(const QStringList* List)
{
    EnsureDictionaries();
    FIgnore->Clear();
    if (!List)
        return;
    // Only the keys matter, as Process asks no more than HasKey; the stored value is an empty
    // variant.
    for (const QString& line : *List)
        FIgnore->_SetItems(line, QVariant());
}

// Walks the data set and gathers the field's texts, into FList when duplicates are kept and
// otherwise as keys of FValues. The data set, the field name and the options must be set before
// the call. Results of an earlier run are dropped first.
void TKXCustomDSGetIDFieldValueObject::Process()
{
    EnsureDictionaries();
    FValues->Clear();
    FList.clear();
    // Zero means no records. It is answered here because the processor's limit is tested only
    // after a record has been handled. The results are already empty at this point, so
    // GetResultList returns an empty list.
    if (FHowManyRecords == 0)
        return;
    // While this object lives the controls are off. Its destructor restores the position on every
    // way out, including an exception from FieldByName.
    TKXDataSetProcessor processor(FDataSet, FFromFirst, FHowManyRecords);
    while (!processor.Eof()) {
        QString text = FDataSet->FieldByName(FFieldName)->AsString();
        // Quoting comes before the ignore check, so the ignore list is compared with the enclosed
        // text. With FItemsAsString set, a value is skipped only if the ignore list holds it in
        // that same enclosed form.
        if (FItemsAsString)
            text = kxtextfiles::QuoteText(text, QStringLiteral("'"));
        if (!FIgnore->HasKey(text)) {
            // With duplicates enabled each value is kept in reading order. Otherwise the
            // dictionary key makes it unique: values 5, 7, 5 give the list 5, 7, 5 in the first
            // case and just the keys 5 and 7 in the second.
            if (FDuplicateEnabled)
                FList.append(text);
            else if (!FValues->HasKey(text))
                FValues->_SetItems(text, QVariant());
        }
        if (processor.Step())
            break;
    }
}

// Reads from the container that Process filled, chosen by the same FDuplicateEnabled flag. The
// flag must not change between the two calls, or the other, empty container is returned.
void TKXCustomDSGetIDFieldValueObject::GetResultList(QStringList& List)
{
    EnsureDictionaries();
    if (FDuplicateEnabled) {
        List = FList;
    } else {
        List.clear();
        FValues->GetKeys(List);
    }
}

TKXDictDSGetIDFieldValueObject::~TKXDictDSGetIDFieldValueObject() = default;

std::unique_ptr<TKXCustomDictObject> TKXDictDSGetIDFieldValueObject::CreateDictionary()
{
    // Case-sensitive: the keys are the values themselves and must come back
    // as they were read.
    return std::make_unique<TKXSimpleDictObject>(true);
}

// Program-wide set of callbacks. A hook may be unset, so it is tested before use, as
// RelocateByKeys does with ShowMessageProc.
TBaseHooks BaseHooks;

namespace kxdstools {

namespace {

using KxRovid::CRLF;

const QChar CR = u'\r';

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The entries of the list are trimmed before the comparison but the name is not, so "ID; NAME"
// split at the semicolon still matches NAME.
bool InNameList(const QString& name, const QStringList& list)
{
    for (const QString& s : list)
        if (SameName(s.trimmed(), name))
            return true;
    return false;
}

// CopyFieldValueEx asks this to decide whether a boolean is written as 1 or 0. It deals with
// ftLargeint before asking, because that type has its own setter.
bool IsSmallIntKind(TFieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftLargeint;
}

// A null class selects the dictionary-based collector. Another class can be passed to change how
// values are kept or compared.
std::unique_ptr<TKXCustomDSGetIDFieldValueObject> MakeCollector(TKXDSGetIDFieldValueClass cls)
{
    if (cls)
        return cls();
    return std::make_unique<TKXDictDSGetIDFieldValueObject>();
}

}  // namespace

QString DefaultIntegerFormat() { return QStringLiteral(",##0."); }
QString DefaultFloatFormat() { return QStringLiteral(",##0.00##"); }
QString DefaultBooleanDisplay() { return QStringLiteral("igen;nem"); }

// Memo types are not counted as strings here, although CopyFieldValueEx copies them through their
// text like strings.
bool IsStringFieldType(TFieldType Type)
{
    return Type == ftString || Type == ftFixedChar || Type == ftWideString
           || Type == ftFixedWideChar;
}

// --- State and opening -----------------------------------------------------

void ReopenDataSet(TDataSet* DataSet)
{
    DataSet->Close();
    DataSet->Open();
}

// Does nothing for a null or closed data set, so it can be called without checking first.
void CheckBrowseModeIfActive(TDataSet* DataSet)
{
    if (DataSet && DataSet->Active())
        DataSet->CheckBrowseMode();
}

// Throws away the unsaved changes of the current record. PostIfEditing is the counterpart that
// saves them.
void CancelIfEditing(TDataSet* DataSet)
{
    if (DataSet && DataSet->Active() && IsEditing(DataSet))
        DataSet->Cancel();
}

// Returns true only if a record was really posted. An error raised by Post goes on to the caller.
bool PostIfEditing(TDataSet* DataSet)
{
    if (DataSet && DataSet->Active() && IsEditing(DataSet)) {
        DataSet->Post();
        return true;
    }
    return false;
}

// A null data set counts as not editing, which lets the other checks call this without testing the
// pointer.
bool IsEditing(const TDataSet* DataSet)
{
    return DataSet && (DataSet->State() == dsEdit || DataSet->State() == dsInsert);
}

// Either returns true or raises; it never returns false. The result is there so that the call can
// stand within a condition.
bool CheckEditing(const TDataSet* DataSet)
{
    if (!IsEditing(DataSet))
        throw Exception(QStringLiteral("A lekérdezés nem szerkesztett módban van!"));
    return true;
}

// Unlike the neighbouring checks this one needs a data set that is not null, as it reads both its
// state and its name.
void CheckDataSetActive(const TDataSet* DataSet)
{
    if (!DataSet->Active())
        throw Exception(Format(QStringLiteral("Az adathalmaz (\"%s\") nincs megnyitva!"),
                               {DataSet->Name()}));
}

// A data set being edited or inserted into counts as having data even when it is empty, because
// the new record already has fields to read and write. Null and closed data sets count as having
// none.
bool DataSetHasData(const TDataSet* DataSet)
{
    return DataSet && DataSet->Active() && (!DataSet->IsEmpty() || IsEditing(DataSet));
}

bool DataSourceHasDataSet(const TDataSource* DataSource)
{
    return DataSource && DataSource->DataSet();
}

bool DataSourceHasData(const TDataSource* DataSource)
{
    return DataSourceHasDataSet(DataSource) && DataSetHasData(DataSource->DataSet());
}

// Returns 0 instead of failing for a null or closed data set. The number otherwise is whatever
// RecordCount reports.
int SafeRecordCount(const TDataSet* DataSet)
{
    if (!DataSet || !DataSetHasData(DataSet))
        return 0;
    return DataSet->RecordCount();
}

void DeleteIfHasData(TDataSet* DataSet)
{
    if (DataSetHasData(DataSet))
        DataSet->Delete();
}

// The data set stays open after the error is raised; a caller that does not want this has to close
// it.
void OpenAndCheckNotEmpty(TDataSet* Query, const QString& What)
{
    Query->Open();
    if (!DataSetHasData(Query))
        throw Exception(QStringLiteral("Az adott ") + What
                        + QStringLiteral(" hiányzik, nem létezik, vagy megnyitása nem sikerült!"));
}

void LocateOrRaise(TDataSet* DataSet, const QString& KeyFields, const QVariant& KeyValue,
                   TLocateOptions Options, const QString& TableTitle)
{
    DataSet->Open();
    // Unsaved changes are given up before the search, so that moving away from the record does not
    // post them or fail on them.
    CancelIfEditing(DataSet);
    if (DataSet->Locate(KeyFields, KeyValue, Options))
        return;
    QString keyText;
    try {
        // An array of key values has no single text. The throw leads into the catch below, which
        // also takes conversion errors, and the message then shows "?" as the key. This way the
        // "not found" message is raised whatever the key was.
        if (VarIsArray(KeyValue))
            throw EConvertError(QStringLiteral("array"));
        keyText = VarToStr(KeyValue);
    } catch (...) {
        keyText = QStringLiteral("?");
    }
    throw Exception(Format(QStringLiteral("Az adott rekord (\"%s\") nem található a táblában (\"%s\")!"),
                           {keyText, TableTitle}));
}

// Both texts are trimmed before the comparison, so a difference in outer blanks alone does not
// count as a change. This spares the query a new SQL text, and whatever work follows from one.
// Returns true when the text was replaced.
bool SetSQLTextIfChanged(TSQLStrings* SQL, const QString& Text)
{
    const QString t = Trim(Text);
    if (t == Trim(SQL->Text()))
        return false;
    SQL->SetText(t);
    return true;
}

// The result says whether a reopening was called for: it was forced, the data set was closed, or
// the parameter is missing or not the only one. With DoReopen false nothing is touched and the
// caller just gets this answer.
bool ReopenWithIntParam(bool Force, int Value, TDataSet* DataSet, TParams* Params,
                        const QString& ParamName, TSQLStrings* SQL, const QString& SQLText,
                        bool DoReopen)
{
    bool result = Force || !DataSet->Active();
    if (!result)
        result = !Params || !Params->FindParam(ParamName) || Params->Count() > 1;
    if (!DoReopen)
        return result;
    // The data set is closed before its SQL and parameter change. The SQL goes first, since the
    // parameter is looked up by name afterwards and belongs to the new text.
    DataSet->Close();
    if (SQL && !SQLText.isEmpty())
        SetSQLTextIfChanged(SQL, SQLText);
    // By now the data set is closed, and it stays closed when this error is raised.
    if (!Params)
        DatabaseError(QStringLiteral("Parameter '%1' not found").arg(ParamName), DataSet);
    Params->ParamByName(ParamName)->SetAsInteger(Value);
    DataSet->Open();
    return result;
}

// Parameters that have no entry in Values keep the value they had.
void SetParamsFromKeyValues(TParams& Params, const TKXKeyValueArray& Values)
{
    for (const TKXKeyValueRec& rec : Values) {
        if (rec.Key.isEmpty())
            continue;   // a free slot
        Params.ParamByName(rec.Key)->SetValue(rec.Value);
    }
}

// Closes the data sets among the owner's components that pass the class lists and are not listed
// as exceptions. Unless IgnoreErrors is set, the first failure ends the loop and the data sets
// after it stay open.
void CloseDataSets(QObject* Owner, const TKXClassList& IncludeClasses,
                   const TKXClassList& ExcludeClasses, const TKXObjectList& ExceptDataSets,
                   bool IgnoreErrors)
{
    if (!Owner)
        return;
    const TKXComponentList components = kxsystools::GetComponentsByClass(Owner);
    for (QObject* c : components) {
        auto* ds = qobject_cast<TDataSet*>(c);
        if (!ds || ExceptDataSets.contains(c))
            continue;
        if (!kxsystools::ClassInLists(c, IncludeClasses, ExcludeClasses))
            continue;
        try {
            ds->Close();
        } catch (const std::exception&) {
            if (!IgnoreErrors)
                throw;
        }
    }
}

// Empty lists for both class filters and for the exceptions.
void CloseOwnedDataSets(QObject* Owner, bool IgnoreErrors)
{
    CloseDataSets(Owner, {}, {}, {}, IgnoreErrors);
}

// --- Field values ------------------------------------------------------------

void SetFieldStrOrNull(TField* Field, const QString& Text)
{
    // An empty text is stored as null, so a string field filled through here does not hold an
    // empty string.
    if (Text.isEmpty())
        Field->Clear();
    else
        Field->SetAsString(Text);
}

// The default is returned for a null or closed data set, for an unknown field and for an empty
// text alike; the caller cannot tell these apart.
QString GetFieldStrDef(const TDataSet* DataSet, const QString& FieldName, const QString& Default)
{
    QString text;
    if (DataSet && DataSet->Active()) {
        if (TField* f = DataSet->FindField(FieldName))
            text = f->AsString();
    }
    return text.isEmpty() ? Default : text;
}

// Values are matched to fields by position, so their order must follow the field order and there
// must not be more values than fields. Fields beyond the end of the list keep what Append gave
// them.
void AppendRecordValues(TDataSet* DataSet, const QVariantList& Values)
{
    DataSet->Append();
    for (int i = 0; i < Values.size(); ++i)
        DataSet->Fields()[i]->SetAsVariant(Values.at(i));
    DataSet->Post();
}

// The two lists run in parallel: Strings[i] is the text belonging to IDs[i]. The query must be
// open, and it is left on its first record rather than on the one it was on before.
void LoadIDStrings(TDataSet* Query, const QString& IDField, const QString& TextField,
                   QStringList& Strings, QList<int>& IDs)
{
    Strings.clear();
    IDs.clear();
    const TDisableControls disabled(Query);
    Query->First();
    while (!Query->Eof()) {
        Strings.append(Query->FieldByName(TextField)->AsString());
        IDs.append(Query->FieldByName(IDField)->AsInteger());
        Query->Next();
    }
    Query->First();
}

// Does nothing for a null field or one that is not a blob. Otherwise it opens the data set and
// starts an edit if needed, but does not post; the caller has to do that, or cancel.
void LoadBlobFieldFromHex(const QString& HexText, TField* Field)
{
    if (!Field || !Field->IsBlob())
        return;
    TDataSet* ds = Field->DataSet();
    ds->Open();
    if (!IsEditing(ds))
        ds->Edit();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    kxcrypttools::HexToStream(HexText, buffer);
    Field->SetAsBytes(buffer.data());
}

// An unknown name gives ftUnknown, so FieldType always has a value afterwards.
void FieldTypeByName(const QString& Name, TFieldType& FieldType)
{
    if (!FieldTypeByIdent(Name, FieldType))
        FieldType = ftUnknown;
}

QString FieldDisplayText(const TField* Field, bool UseEditText)
{
    switch (Field->DataType()) {
    case ftString: case ftSmallint: case ftInteger: case ftWord: case ftBoolean: case ftFloat:
    case ftCurrency: case ftBCD: case ftDate: case ftTime: case ftDateTime: case ftAutoInc:
    case ftFixedChar: case ftWideString: case ftLargeint: case ftTimeStamp: case ftFMTBcd:
        return UseEditText ? Field->Text() : Field->DisplayText();
    // Memos return their content whichever text was asked for. Types that are not listed, such as
    // plain blobs, give an empty text.
    case ftMemo: case ftFmtMemo: case ftWideMemo:
        return Field->AsString();
    default:
        return QString();
    }
}

// Encloses the text in double quotes and doubles those inside: a"b becomes "a""b".
QString DoubleQuoteText(const QString& Text)
{
    QString v = Text;
    v.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

// A literal that holds under any server setting: quotes doubled, and the
// E'' form with doubled backslashes when the text holds a backslash.
QString SafeSQLLiteral(const QString& text)
{
    QString v = text;
    v.replace(QLatin1String("'"), QLatin1String("''"));
    // The quotes are already doubled here. For example it's gives 'it''s', while a\b gives
    // E'a\\b'. The E form is used only when there is a backslash, because just then the reading of
    // a plain literal depends on the server's setting.
    if (v.contains(QLatin1Char('\\'))) {
        v.replace(QLatin1String("\\"), QLatin1String("\\\\"));
        return QStringLiteral("E'") + v + QLatin1Char('\'');
    }
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// Doubles the quotes and nothing else. Backslashes stay single here; SafeSQLLiteral is the one
// that handles them.
QString SQLQuoteText(const QString& Text)
{
    QString v = Text;
    v.replace(QLatin1String("'"), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// Writes one "label = value" line per field, for logs and error reports. Standard exceptions are
// caught and added to the text, so producing a dump does not hide the error that led to it.
void RecordDumpText(const TDataSet* DataSet, const QString& Title, bool WithHeader, QString& Text)
{
    Text.clear();
    try {
        if (WithHeader) {
            QString title = Title;
            if (title.isEmpty())
                title = DataSet ? DataSet->Name() + QStringLiteral(":") + DataSet->ClassName()
                                : QStringLiteral("<nil>");
            Text = QStringLiteral("*** Adathalmaz rekord (") + title + QStringLiteral("):");
        }
        if (DataSetHasData(DataSet)) {
            QString lines;
            for (TField* f : DataSet->Fields()) {
                QString value;
                // A field that cannot be read gets an empty value and the rest are still listed.
                // Line breaks within a value become "|" so that each field stays on one line.
                try {
                    value = kxtextfiles::ReplaceLineBreaks(f->AsString(), QStringLiteral("|"));
                } catch (const std::exception&) {
                    value.clear();
                }
                lines += f->DisplayLabel() + QStringLiteral(" = ") + value + CRLF;
            }
            Text += CR + lines;
        }
    } catch (const std::exception& e) {
        Text += CR + QStringLiteral("Hiba: ") + ExceptionMessage(e);
    }
}

// --- Copying -------------------------------------------------------------------

void CopyFieldValueEx(const TField* Source, TField* Dest, bool UseValue, const QVariant& Value)
{
    // Calculated, lookup and read-only targets are skipped silently, as is a missing field on
    // either side. This lets CopyRecordFields run over a whole record without sorting the fields
    // first.
    if (!Source || !Dest || Dest->FieldKind() != fkData || Dest->ReadOnly())
        return;
    // Clearing first means that a null source, or a type not handled below, leaves the target null
    // instead of keeping its old value. The source being null also wins over a Value given with
    // UseValue.
    Dest->Clear();
    if (Source->IsNull())
        return;
    const TFieldType st = Source->DataType();
    const TFieldType dt = Dest->DataType();
    switch (st) {
    case ftString: case ftFixedChar: case ftWideString: case ftMemo: case ftWideMemo:
        Dest->SetAsString(UseValue ? VarToStr(Value) : Source->AsString());
        break;
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc:
        Dest->SetAsInteger(UseValue ? VarToInt(Value) : Source->AsInteger());
        break;
    case ftBoolean: {
        const bool b = UseValue ? VarToBool(Value) : Source->AsBoolean();
        // Integer targets get 1 or 0. ftLargeint must be tested before IsSmallIntKind, which would
        // accept it too and send it to the 32-bit setter.
        if (dt == ftLargeint)
            Dest->SetAsLargeInt(b ? 1 : 0);
        else if (IsSmallIntKind(dt))
            Dest->SetAsInteger(b ? 1 : 0);
        else
            Dest->SetAsBoolean(b);
        break;
    }
    case ftFloat:
        Dest->SetAsFloat(UseValue ? VarToFloat(Value) : Source->AsFloat());
        break;
    case ftCurrency:
        Dest->SetAsCurrency(UseValue ? VarToCurr(Value) : Source->AsCurrency());
        break;
    case ftBCD: case ftFMTBcd:
        Dest->SetAsBCD(UseValue ? VarToBcd(Value) : Source->AsBCD());
        break;
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp: {
        const TDateTime v = UseValue ? VarToDateTime(Value) : Source->AsDateTime();
        // Text targets get a fixed form that does not depend on regional settings, with the part
        // the source type lacks left out: an ftDate gives yyyy-mm-dd and an ftTime hh:nn:ss, where
        // nn stands for minutes.
        if (dt == ftString || dt == ftFixedChar || dt == ftWideString) {
            QString fmt = st == ftDate   ? QStringLiteral("yyyy-mm-dd")
                          : st == ftTime ? QStringLiteral("hh:nn:ss")
                                         : QStringLiteral("yyyy-mm-dd hh:nn:ss");
            Dest->SetAsString(FormatDateTime(fmt, v));
        } else {
            Dest->SetAsDateTime(v);
        }
        break;
    }
    case ftLargeint:
        // Goes through text, so a value beyond the 32-bit range, such as 5000000000, is not cut
        // and the target converts it to its own type.
        Dest->SetAsString(UseValue ? VarToStr(Value) : Source->AsString());
        break;
    default:
        if (Source->IsBlob() && Dest->IsBlob()) {
            QBuffer buffer;
            buffer.open(QIODevice::ReadWrite);
            static_cast<const TBlobField*>(Source)->SaveToStream(&buffer);
            // Writing left the buffer's position at its end; without going back to 0 the target
            // would read nothing.
            buffer.seek(0);
            static_cast<TBlobField*>(Dest)->LoadFromStream(&buffer);
        }
        break;
    }
}

void CopyFieldValue(const TField* Source, TField* Dest)
{
    CopyFieldValueEx(Source, Dest, false, QVariant());
}

// An empty DestField means the same name on both sides.
void CopyFieldByName(TDataSet* SourceDataSet, TDataSet* DestDataSet, const QString& SourceField,
                     const QString& DestField)
{
    CopyFieldValue(SourceDataSet->FieldByName(SourceField),
                   DestDataSet->FieldByName(DestField.isEmpty() ? SourceField : DestField));
}

// Copies the fields that exist on both sides, matched by name, into the current record of Dest. It
// neither starts an edit nor posts, so Dest must already be in edit or insert state. ExceptFields
// is separated by semicolons.
void CopyRecordFields(const TDataSet* Source, TDataSet* Dest, const QString& ExceptFields,
                      bool IgnoreErrors)
{
    const QStringList except = ExceptFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (TField* sf : Source->Fields()) {
        if (InNameList(sf->FieldName(), except))
            continue;
        TField* df = Dest->FindField(sf->FieldName());
        if (!df)
            continue;
        try {
            CopyFieldValue(sf, df);
        } catch (const std::exception& e) {
            // The failed field is left as the attempt left it, and the copying goes on with the
            // next one.
            if (IgnoreErrors)
                continue;
            QString value;
            // Reading the value may be the very thing that failed, so it has its own try block.
            // Otherwise a second exception would replace the message about the first.
            try {
                value = sf->AsString();
            } catch (...) {
                value = QStringLiteral("*** unknown ***");
            }
            // Keeps long texts from flooding the message: a value of 150 characters is shown as
            // its first 100 and three dots.
            if (value.length() > 100)
                value = value.left(100) + QStringLiteral("...");
            throw Exception(
                Format(QStringLiteral("Hiba történt a \"%s\" mező másolásakor. Az érték: \"%s\". A hibaüzenet: "),
                       {sf->FieldName(), value})
                + ExceptionMessage(e));
        }
    }
}

void CopyRecord(const TDataSet* Source, TDataSet* Dest, const QString& ExceptFields,
                bool IgnoreErrors)
{
    CopyRecordFields(Source, Dest, ExceptFields, IgnoreErrors);
}

// Appends the source's records to Dest, which must be open; records already there are kept. If a
// copy fails, the records posted before it stay in Dest, the unfinished one is cancelled and the
// exception goes on.
void CopyAllRecords(TDataSet* Source, TClientDataSet* Dest, bool IgnoreErrors)
{
    {
        // The guards declared after this line run in reverse order: first the unfinished record is
        // cancelled, then the source goes back to its position, and then the controls are enabled.
        // Changing the order of the declarations would let the controls follow the jump.
        const TBookmark position = Source->GetBookmark();
        const TDisableControls destOff(Dest);
        const TDisableControls sourceOff(Source);
        const TRestoreGuard back([&] {
            try {
                Source->GotoBookmark(position);
            } catch (...) {
                // Going back to the old position is best effort.
            }
        });
        TRestoreGuard cancel([&] {
            if (IsEditing(Dest))
                Dest->Cancel();
        });
        Source->First();
        while (!Source->Eof()) {
            Dest->Append();
            CopyRecord(Source, Dest, QString(), IgnoreErrors);
            Dest->Post();
            Source->Next();
        }
        // On success no record is left open, so the cancelling guard is not needed.
        cancel.Dismiss();
    }
    // Runs after the block has enabled the controls, so they show Dest at its first record.
    Dest->First();
}

// Replaces the field definitions of Dest with those of the source and leaves Dest closed.
// NotRequired has an effect only together with Adjust.
void CopyFieldDefs(TDataSet* Source, TClientDataSet* Dest, bool Adjust, bool NotRequired)
{
    Dest->Close();
    // A closed source may not have its definitions yet; they are fetched only when there are none,
    // so definitions set by hand are kept.
    if (Source->FieldDefs().Count() == 0 && !Source->Active())
        Source->FieldDefs().Update();
    Dest->FieldDefs().Clear();
    for (const TFieldDef& src : Source->FieldDefs()) {
        TFieldDef& def = Dest->FieldDefs().AddFieldDef();
        // The assignment below copies the whole definition, including the source's field number.
        // The number given by the new collection is saved and put back, so that numbering follows
        // the order in Dest.
        const int no = def.FieldNo;
        def = src;
        def.FieldNo = no;
        if (Adjust) {
            // An in-memory copy has to accept the values of the source as they are, so an
            // auto-increment field becomes a plain integer, and below the read-only mark is taken
            // off.
            if (def.DataType == ftAutoInc)
                def.DataType = ftInteger;
            def.ReadOnly = false;
            if (NotRequired)
                def.Required = false;
        }
    }
}

// Compares the current records of two data sets field by field. Without names the fields of A are
// used, so a field that only B has is not noticed.
bool RecordsEqual(const TDataSet* A, const TDataSet* B, const QStringList& FieldNames)
{
    const QStringList names = FieldNames.isEmpty() ? A->FieldNames() : FieldNames;
    for (const QString& name : names) {
        TField* fa = A->FindField(name);
        TField* fb = B->FindField(name);
        // A field missing on either side is passed over and does not count as a difference.
        if (!fa || !fb)
            continue;
        // Two nulls are equal, while a null and a value differ. The null test comes first so that
        // a null is not compared as a value.
        const bool na = fa->IsNull(), nb = fb->IsNull();
        if (na && nb)
            continue;
        if (na != nb)
            return false;
        if (!VarSameValue(fa->AsVariant(), fb->AsVariant()))
            return false;
    }
    return true;
}

// --- Field structure -------------------------------------------------------------

void CreateFieldsFromDefs(TDataSet* DataSet, QObject* Owner)
{
    DataSet->Close();
    // Deletes from the end and relies on a field leaving its data set when it is destroyed; the
    // loop ends only because FieldCount falls with each one. The old fields must go before new
    // ones with the same names are made.
    while (DataSet->FieldCount() > 0)
        delete DataSet->Fields()[DataSet->FieldCount() - 1];
    for (const TFieldDef& def : DataSet->FieldDefs()) {
        TField* f = def.CreateField(Owner);
        f->SetDataSet(DataSet);
    }
}

// Adds the definitions of Query that DataSet lacks by name; those already there are not changed,
// even if their type differs. DataSet is left closed.
void AddMissingFieldDefs(TDataSet* DataSet, TDataSet* Query)
{
    DataSet->Close();
    if (Query->FieldDefs().Count() == 0 && !Query->Active())
        Query->FieldDefs().Update();
    for (const TFieldDef& src : Query->FieldDefs()) {
        if (DataSet->FieldDefs().IndexOf(src.Name) >= 0)
            continue;
        DataSet->FieldDefs().Add(src.Name, src.DataType, src.Size, src.Required);
        TFieldDef& def = DataSet->FieldDefs()[DataSet->FieldDefs().Count() - 1];
        def.Precision = src.Precision;
        def.ReadOnly = src.ReadOnly;
    }
}

void CreateMissingFields(TDataSet* DataSet, QObject* Owner, TDataSet* Query,
                         const QStringList* Exclude)
{
    // The fields of a query may come into being only when it opens, so it is opened when it has
    // none. It is not closed again here.
    if (Query->FieldCount() == 0)
        Query->Open();
    DataSet->Close();
    const TDisableControls disabled(DataSet);
    for (TField* qf : Query->Fields()) {
        // Existing fields stay as they are, so running this again adds nothing twice.
        if (DataSet->FindField(qf->FieldName()))
            continue;
        if (Exclude && kxsystools::FindInStrings(qf->FieldName(), *Exclude, false, true) >= 0)
            continue;
        AddFieldOfType(DataSet, Owner, qf->FieldName(), qf->DataType(), qf->Size(),
                       qf->ReadOnly());
    }
}

// Definitions come first and fields second. Exclude affects the fields alone: an excluded name
// still gets a definition.
void CloneFieldStructure(TDataSet* DataSet, QObject* Owner, TDataSet* Query,
                         const QStringList* Exclude)
{
    AddMissingFieldDefs(DataSet, Query);
    CreateMissingFields(DataSet, Owner, Query, Exclude);
}

namespace {

// Takes over a field just created, sets it up and attaches it to the data set. If a step raises,
// the field is deleted here, so the caller must not delete it.
TField* NewField(TDataSet* DataSet, TField* f, const QString& Name, int Size, TFieldKind kind)
{
    auto freeOnError = qScopeGuard([f] { delete f; });
    f->SetFieldName(Name);
    f->SetSize(Size);
    f->SetFieldKind(kind);
    // Attached last, when the name, size and kind are already in place, so the data set does not
    // get a half-made field.
    f->SetDataSet(DataSet);
    freeOnError.dismiss();
    return f;
}

}  // namespace

// Each of the functions that add a field closes the data set first and does not open it again,
// because the set of fields is being changed.
TField* AddFieldOfType(TDataSet* DataSet, QObject* Owner, const QString& Name,
                       TFieldType DataType, int Size, bool ReadOnly)
{
    DataSet->Close();
    TField* f = CreateFieldOfType(DataType, Owner);
    f->SetReadOnly(ReadOnly);
    return NewField(DataSet, f, Name, Size, fkData);
}

TField* AddDataField(TDataSet* DataSet, QObject* Owner, const QString& Name,
                     TFieldClass FieldClass, int Size)
{
    DataSet->Close();
    return NewField(DataSet, FieldClass(Owner), Name, Size, fkData);
}

// Differs from AddDataField in the field kind alone. CopyFieldValueEx skips such a field as a
// target, since it is not fkData.
TField* AddCalculatedField(TDataSet* DataSet, QObject* Owner, const QString& Name,
                           TFieldClass FieldClass, int Size)
{
    DataSet->Close();
    return NewField(DataSet, FieldClass(Owner), Name, Size, fkCalculated);
}

TField* AddLookupField(TDataSet* DataSet, QObject* Owner, const QString& Name,
                       TFieldClass FieldClass, int Size, TDataSet* LookupDataSet,
                       const QString& KeyFields, const QString& LookupKeyFields,
                       const QString& LookupResultField)
{
    DataSet->Close();
    TField* f = FieldClass(Owner);
    // The lookup relation is set before NewField attaches the field, so the data set receives it
    // complete.
    f->SetLookupDataSet(LookupDataSet);
    f->SetKeyFields(KeyFields);
    f->SetLookupKeyFields(LookupKeyFields);
    f->SetLookupResultField(LookupResultField);
    return NewField(DataSet, f, Name, Size, fkLookup);
}

// --- Display formats ---------------------------------------------------------------

void SetIntegerFieldFormat(TField* Field, const QString& Format, bool AnyNumeric)
{
    auto* n = dynamic_cast<TNumericField*>(Field);
    if (!n)
        return;
    if (!IsIntegerType(Field->DataType()) && !AnyNumeric)
        return;
    n->SetDisplayFormat(Format.isEmpty() ? DefaultIntegerFormat() : Format);
}

void SetFloatFieldFormat(TField* Field, const QString& Format)
{
    if (auto* f = dynamic_cast<TFloatField*>(Field))
        f->SetDisplayFormat(Format.isEmpty() ? DefaultFloatFormat() : Format);
}

// The default depends on the type: integers get the one without decimals, other numeric fields the
// one with them. A given Format is used for both.
void SetNumericFieldFormat(TField* Field, const QString& Format)
{
    auto* n = dynamic_cast<TNumericField*>(Field);
    if (!n)
        return;
    if (IsIntegerType(Field->DataType()))
        n->SetDisplayFormat(Format.isEmpty() ? DefaultIntegerFormat() : Format);
    else
        n->SetDisplayFormat(Format.isEmpty() ? DefaultFloatFormat() : Format);
}

namespace {

// An empty list of names means every field of the data set. Names that do not exist are left out
// without an error.
std::vector<TField*> NamedFields(TDataSet* DataSet, const QStringList& FieldNames)
{
    std::vector<TField*> result;
    if (FieldNames.isEmpty()) {
        for (TField* f : DataSet->Fields())
            result.push_back(f);
    } else {
        for (const QString& name : FieldNames)
            if (TField* f = DataSet->FindField(name))
                result.push_back(f);
    }
    return result;
}

}  // namespace

void SetNumericFieldsFormat(TDataSet* DataSet, const QStringList& FieldNames,
                            const QString& Format)
{
    for (TField* f : NamedFields(DataSet, FieldNames))
        SetNumericFieldFormat(f, Format);
}

void SetIntegerFieldsFormat(TDataSet* DataSet, const QStringList& FieldNames,
                            const QString& Format)
{
    // Fields that were named are formatted even if they are not integers, since the caller chose
    // them. With an empty list the whole data set is gone through and only integer types are
    // changed.
    const bool anyNumeric = !FieldNames.isEmpty();
    for (TField* f : NamedFields(DataSet, FieldNames))
        SetIntegerFieldFormat(f, Format, anyNumeric);
}

void SetBooleanFieldDisplay(TField* Field, const QString& DisplayValues)
{
    if (auto* b = dynamic_cast<TBooleanField*>(Field))
        b->SetDisplayValues(DisplayValues.isEmpty() ? DefaultBooleanDisplay() : DisplayValues);
}

void SetBooleanFieldsDisplay(TDataSet* DataSet, const QStringList& FieldNames,
                             const QString& DisplayValues)
{
    for (TField* f : NamedFields(DataSet, FieldNames))
        SetBooleanFieldDisplay(f, DisplayValues);
}

// Sets the format on whatever kind of object has one. An empty Format is passed on as it is, not
// replaced by a default.
void SetDisplayFormatProp(QObject* Object, const QString& Format)
{
    if (!Object)
        return;
    if (auto* n = dynamic_cast<TNumericField*>(Object)) {
        n->SetDisplayFormat(Format);
        return;
    }
    if (auto* d = dynamic_cast<TDateTimeField*>(Object)) {
        d->SetDisplayFormat(Format);
        return;
    }
    // Other fields, such as strings, stop here and are not tried through the property by name.
    if (dynamic_cast<TField*>(Object))
        return;
    if (kxrtlproptools::PropertyExists(Object, QStringLiteral("DisplayFormat")))
        kxrtlproptools::SetPropertyValue(Object, QStringLiteral("DisplayFormat"), Format);
}

// Each entry of Formats has the form "field=format", cut at the first equals sign, so the format
// may contain further ones. The formats are applied on each opening. Each call adds one more
// listener, so it should be called once per data set.
void SetFieldFormatsOnOpen(TDataSet* DataSet, const QStringList& Formats)
{
    // Formats is captured by value because the listener outlives this call and the caller's list.
    auto set = [Formats](TDataSet* d) {
        bool any = false;
        for (const QString& f : Formats)
            if (TField* field = d->FindField(f.section(QLatin1Char('='), 0, 0))) {
                SetDisplayFormatProp(field, f.section(QLatin1Char('='), 1));
                any = true;
            }
        // the controls read the fields before this listener ran
        if (any && d->Active())
            d->Resync();
    };
    DataSet->AfterOpen.AddListener(set);
    // The listener only hears later openings; a data set that is already open gets its formats
    // right away.
    if (DataSet->Active())
        set(DataSet);
}

// --- SQL texts and search -------------------------------------------------------------

bool IsWordBoundary(const QStringList& Chars)
{
    for (const QString& s : Chars) {
        if (s.isEmpty())
            continue;
        const ushort c = s.at(0).unicode();
        if (c <= 32)
            continue;
        if ((c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 94)
            || (c >= 123 && c <= 126))
            continue;
        return false;
    }
    return true;
}

// Finds whole-word matches outside quotes, without regard to case. From and the positions found
// are counted from 1. In "a from 'from' from" the word "from" is found at 3 and 15; the one at 9
// is passed over because it is quoted.
void FindAllPositions(const QString& Text, const QString& Word, int From, QList<int>& Positions)
{
    Positions.clear();
    if (From < 1 || From > Text.length() || Word.isEmpty())
        return;
    const QString t = Text.toUpper();
    const QString w = Word.toUpper();
    const int n = t.length();
    // The quote state starts as "outside", so From must not point into a quoted part. A quote that
    // is never closed hides the rest of the text.
    bool inSingle = false, inDouble = false;
    int i = From - 1;
    while (i < n) {
        const QChar c = t.at(i);
        const QChar next = i + 1 < n ? t.at(i + 1) : QChar();
        // Two quotes in a row are an escaped quote or an empty literal. Either way the state does
        // not change, so both are skipped together. A quote of the other kind inside a quoted part
        // is ordinary text.
        if ((c == u'\'' && next == u'\'' && !inDouble) || (c == u'"' && next == u'"' && !inSingle)) {
            i += 2;
            continue;
        }
        if (c == u'\'' && !inDouble) {
            inSingle = !inSingle;
            ++i;
            continue;
        }
        if (c == u'"' && !inSingle) {
            inDouble = !inDouble;
            ++i;
            continue;
        }
        if (inSingle || inDouble) {
            ++i;
            continue;
        }
        if (QStringView(t).mid(i, w.length()) == w) {
            const QString before = i > 0 ? QString(t.at(i - 1)) : QString();
            const int after = i + w.length();
            const QString afterChar = after < n ? QString(t.at(after)) : QString();
            if (IsWordBoundary({before, afterChar})) {
                Positions.append(i + 1);
                // Going on after the match means that matches never overlap.
                i = after;
                continue;
            }
        }
        ++i;
    }
}

// Builds an insert for Mode 1, an update for Mode 0 and a delete for other values, with a
// parameter named after each field. Table T with key ID and field NAME gives for Mode 0 "update T
// set", "NAME=:NAME" and "where ID=:ID" on separate lines. Names go into the text without quoting.
void BuildDMLText(TDataSet* Query, const QString& TableName, const QString& KeyField, int Mode,
                  const QString& ExcludeFields, QString& Text)
{
    const QString table = TableName.toUpper();
    const QString key = KeyField.toUpper();
    QStringList excluded;
    // Separated by commas here, whereas CopyRecordFields takes its exceptions separated by
    // semicolons.
    for (const QString& s : ExcludeFields.split(QLatin1Char(','), Qt::SkipEmptyParts))
        excluded << s.trimmed().toUpper();
    // The field list comes from the live query, so it is opened here and stays open.
    Query->Open();
    QStringList names;
    for (TField* f : Query->Fields()) {
        const QString n = f->FieldName().toUpper();
        if (excluded.contains(n))
            continue;
        // An insert must supply the key, while an update uses it only in its where clause.
        if (Mode != 1 && n == key)
            continue;
        names << n;
    }
    QStringList lines;
    if (Mode == 1) {
        lines << QStringLiteral("insert into ") + table;
        lines << QStringLiteral("(") + names.join(QLatin1Char(',')) + QStringLiteral(")");
        QStringList params;
        for (const QString& n : names)
            params << QStringLiteral(":") + n;
        lines << QStringLiteral("values (") + params.join(QLatin1Char(',')) + QStringLiteral(")");
    } else if (Mode == 0) {
        lines << QStringLiteral("update ") + table + QStringLiteral(" set");
        for (int i = 0; i < names.size(); ++i)
            lines << QStringLiteral("  ") + names.at(i) + QStringLiteral("=:") + names.at(i)
                         + (i + 1 < names.size() ? QStringLiteral(",") : QString());
        lines << QStringLiteral("where ") + key + QStringLiteral("=:") + key;
    } else {
        lines << QStringLiteral("delete from ") + table;
        lines << QStringLiteral("where ") + key + QStringLiteral("=:") + key;
    }
    Text = lines.join(CRLF);
}

// --- Components -------------------------------------------------------------------------

int GridColumnIndexByField(const TDBGrid* Grid, const QString& FieldName, bool VisibleOnly)
{
    if (!Grid)
        return -1;
    const TDBGridColumns& columns = Grid->Columns();
    // Counts the visible columns passed so far, to turn a position among all columns into one
    // among the visible ones. With A visible, B hidden and C visible, C is at 2 in the full list
    // and at 1 with VisibleOnly.
    int visible = 0;
    for (int i = 0; i < columns.Count(); ++i) {
        if (columns[i]->Visible())
            ++visible;
        if (columns[i]->FieldName().compare(FieldName, Qt::CaseInsensitive) == 0)
            return VisibleOnly ? visible - 1 : i;
    }
    return -1;
}

void CreateGridColumnsFromFields(TDBGrid* Grid, bool Force)
{
    // Columns that have been customized are kept unless Force is set, so a layout made by hand is
    // not lost.
    if (!Grid || (Grid->Columns().State() == csCustomized && !Force))
        return;
    TDBGridColumns& columns = Grid->Columns();
    Grid->BeginLayout();
    // Marked as customized before the columns are made, so a later call without Force leaves them
    // alone.
    columns.SetState(csCustomized);
    columns.Clear();
    if (TDataSet* ds = Grid->DataSet()) {
        for (TField* f : ds->Fields()) {
            TColumn* c = columns.Add();
            c->SetFieldName(f->FieldName());
            c->SetVisible(f->Visible());
        }
    }
    Grid->EndLayout();
}

// Only narrows: columns at or below MaxWidth keep their width.
void LimitGridColumnWidths(TDBGrid* Grid, int MaxWidth)
{
    if (!Grid)
        return;
    Grid->BeginLayout();
    for (int i = 0; i < Grid->Columns().Count(); ++i)
        if (Grid->Columns()[i]->Width() > MaxWidth)
            Grid->Columns()[i]->SetWidth(MaxWidth);
    Grid->EndLayout();
}

int GridColumnIndexByField(const TcxGridDBTableView* Grid, const QString& FieldName, bool VisibleOnly)
{
    if (!Grid)
        return -1;
    int visible = 0;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        const TcxGridDBColumn* c = Grid->Columns(i);
        if (c->Visible())
            ++visible;
        if (c->DataBinding.FieldName.compare(FieldName, Qt::CaseInsensitive) == 0)
            return VisibleOnly ? visible - 1 : i;
    }
    return -1;
}

void CreateGridColumnsFromFields(TcxGridDBTableView* Grid, bool Force)
{
    if (!Grid || (Grid->ColumnsCustomized() && !Force))
        return;
    Grid->BeginUpdate();
    Grid->ClearItems();
    // Has the same role as the column state of TDBGrid: the next call without Force will not
    // rebuild the columns.
    Grid->SetColumnsCustomized(true);
    if (TDataSet* ds = Grid->DataController()->DataSet())
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const TField* f = ds->Fields()[i];
            TcxGridDBColumn* c = Grid->CreateColumn();
            // The grid's name is part of the column's name, which keeps columns for the same field
            // in different grids apart.
            c->SetName(Grid->Name() + f->FieldName());
            c->DataBinding.FieldName = f->FieldName();
            c->SetVisible(f->Visible());
        }
    Grid->EndUpdate();
}

void LimitGridColumnWidths(TcxGridDBTableView* Grid, int MaxWidth)
{
    if (!Grid)
        return;
    for (int i = 0; i < Grid->ColumnCount(); ++i)
        if (Grid->Columns(i)->Width() > MaxWidth)
            Grid->Columns(i)->SetWidth(MaxWidth);
}

// Works on components of different classes by looking the property up by name; those without a
// DataSource property, null entries and the exceptions are passed over.
void SetDataSourceOfComponents(const TKXComponentList& Components, TDataSource* DataSource,
                               const TKXObjectList& Except)
{
    for (QObject* c : Components) {
        if (!c || Except.contains(c))
            continue;
        if (kxrtlproptools::PropertyExists(c, QStringLiteral("DataSource")))
            kxrtlproptools::SetObjectProperty(c, QStringLiteral("DataSource"), DataSource);
    }
}

// --- Checks and navigation ----------------------------------------------------------------

void CheckRequiredFields(const TDataSet* Query, const QString& Title, const QString& FieldList,
                         bool NullOnly)
{
    QString title = Title.isEmpty() ? Query->Name() : Title;
    if (!title.isEmpty())
        title = QLatin1Char(' ') + title + QLatin1Char(' ');
    struct TEntry {
        QString Name, Label;
    };
    std::vector<TEntry> entries;
    for (const QString& raw : FieldList.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            entries.push_back({line, QString()});
        else
            entries.push_back({line.left(eq).trimmed(), line.mid(eq + 1)});
    }
    for (TField* f : Query->Fields()) {
        const TEntry* entry = nullptr;
        for (const TEntry& e : entries)
            if (SameName(e.Name, f->FieldName())) {
                entry = &e;
                break;
            }
        // An empty text counts as missing too, unless NullOnly is set.
        const bool missing = f->IsNull() || (!NullOnly && f->AsString().isEmpty());
        if (!missing || (!entry && !f->Required()))
            continue;
        // The label from the list is preferred; without one the field's own display label is
        // shown.
        const QString label = entry && !entry->Label.isEmpty() ? entry->Label : f->DisplayLabel();
        throw Exception(QStringLiteral("A(z)") + title + QStringLiteral("tételnél a(z) \"") + label
                        + QStringLiteral("\" kötelező mező nincs kitöltve!"));
    }
}

// Gathers the keys around the current record, to be used by RelocateByKeys after the records have
// changed. Both counts include the current record. With keys 1 to 5, the cursor on 3 and both
// counts 2, Keys becomes 3, 4, 3, 2.
void SaveNeighbourKeys(TDataSet* DataSet, const QString& KeyField, int PriorCount, int NextCount,
                       QStringList& Keys)
{
    Keys.clear();
    if (!DataSet || !DataSet->Active())
        return;
    // Any edit in progress has to be settled before the cursor moves. The check for data comes
    // after it, because a record being inserted would count as data.
    DataSet->CheckBrowseMode();
    if (!DataSetHasData(DataSet))
        return;
    // Without a count of its own the forward direction uses the backward one.
    if (NextCount == -1)
        NextCount = PriorCount;
    const TDisableControls disabled(DataSet);
    TField* key = DataSet->FieldByName(KeyField);
    const QString current = key->AsString();
    DataSet->Locate(KeyField, current);
    for (int i = 0; i < NextCount && !DataSet->Eof(); ++i) {
        const QString k = key->AsString();
        if (!k.isEmpty())
            Keys << k;
        DataSet->Next();
    }
    // Back to the starting record, so that the second walk begins there and not where the first
    // one ended.
    DataSet->Locate(KeyField, current);
    for (int i = 0; i < PriorCount && !DataSet->Bof(); ++i) {
        const QString k = key->AsString();
        if (!k.isEmpty())
            Keys << k;
        DataSet->Prior();
    }
    DataSet->Locate(KeyField, current);
}

// Tries the keys in their order and stops at the first one found. With a list from
// SaveNeighbourKeys this means the old record, then the ones after it, then the ones before it.
// The data set is opened if needed.
bool RelocateByKeys(TDataSet* DataSet, const QString& KeyField, const QStringList& Keys,
                    bool ShowMessage)
{
    DataSet->Open();
    if (Keys.isEmpty())
        return false;
    for (const QString& k : Keys)
        if (DataSet->Locate(KeyField, k))
            return true;
    if (ShowMessage && BaseHooks.ShowMessageProc)
        BaseHooks.ShowMessageProc(QStringLiteral(
            "Nem található az aktuális (előző) tétel, így nem sikerült rá visszapozicionálni!"));
    return false;
}

// --- Value lists ------------------------------------------------------------------------------

void GetFieldValueList(TDataSet* DataSet, const QString& FieldName, const QStringList* IgnoreList,
                       QStringList& ResultList, bool FromFirst, int HowMany, bool ItemsAsString,
                       bool DuplicateEnabled, TKXDSGetIDFieldValueClass CollectorClass)
{
    std::unique_ptr<TKXCustomDSGetIDFieldValueObject> c = MakeCollector(CollectorClass);
    c->SetDataSet(DataSet);
    c->SetFIeldName(FieldName);
    c->SetIgnoreList(IgnoreList);
    c->SetFromFirst(FromFirst);
    c->SetHowManyRecords(HowMany);
    c->SetItemsAsString(ItemsAsString);
    c->SetDuplicateEnabled(DuplicateEnabled);
    // The setters must all come before this call, as Process reads them while it walks the data
    // set.
    c->Process();
    c->GetResultList(ResultList);
}

void GetFieldValueArray(TDataSet* DataSet, const QString& FieldName, const QStringList* IgnoreList,
                        TStringDynArray& Result, bool FromFirst, int HowMany, bool ItemsAsString,
                        bool DuplicateEnabled, TKXDSGetIDFieldValueClass CollectorClass)
{
    // Result goes straight in as the QStringList of the other function, so TStringDynArray has to
    // remain the same type.
    GetFieldValueList(DataSet, FieldName, IgnoreList, Result, FromFirst, HowMany, ItemsAsString,
                      DuplicateEnabled, CollectorClass);
}

// Builds a comma-separated list for an SQL "in" condition. What each item looks like depends on
// ItemsAsString first and on the field's type second.
void GetFieldValuesSQLList(TDataSet* DataSet, const QString& FieldName,
                           const QStringList* IgnoreList, bool FromFirst, int HowMany,
                           bool ItemsAsString, bool DuplicateEnabled,
                           TKXDSGetIDFieldValueClass CollectorClass, QString& Result)
{
    QStringList values;
    GetFieldValueList(DataSet, FieldName, IgnoreList, values, FromFirst, HowMany, ItemsAsString,
                      DuplicateEnabled, CollectorClass);
    const TFieldType type = DataSet->FieldByName(FieldName)->DataType();
    QStringList items;
    for (const QString& v : values) {
        if (ItemsAsString) {
            // The collector only encloses the text; the list must hold real
            // literals whatever the values contain.
            items << SafeSQLLiteral(kxtextfiles::UnquoteText(v, QStringLiteral("'")));
        } else if (IsIntegerType(type)) {
            // Numbers go in without quotes. A blank text is dropped, since it would leave two
            // commas side by side and break the SQL.
            if (!v.trimmed().isEmpty())
                items << v.trimmed();
        } else {
            items << SafeSQLLiteral(v);
        }
    }
    Result = items.join(QLatin1Char(','));
}

void SQLInListCondition(const QString& Expr, TDataSet* Query, const QString& FieldName,
                        bool Negate, const QStringList* IgnoreList, bool FromFirst, int HowMany,
                        bool ItemsAsString, bool DuplicateEnabled,
                        TKXDSGetIDFieldValueClass CollectorClass, QString& Result)
{
    QString list;
    GetFieldValuesSQLList(Query, FieldName, IgnoreList, FromFirst, HowMany, ItemsAsString,
                          DuplicateEnabled, CollectorClass, list);
    // Values 1 and 2 for ID give "(ID  in (1,2))", or "(ID  not  in (1,2))" when negated. An empty
    // list needs a condition of its own because PostgreSQL does not accept "in ()".
    if (!list.isEmpty())
        Result = QStringLiteral("(") + Expr + QStringLiteral(" ")
                 + (Negate ? QStringLiteral(" not ") : QString()) + QStringLiteral(" in (") + list
                 + QStringLiteral("))");
    else if (Negate)
        // "not in" an empty list: every row whose value is known.
        Result = QStringLiteral("(") + Expr + QStringLiteral("  is not  null)");
    else
        Result = QStringLiteral("(") + Expr + QStringLiteral("  is  null)");
}

// Keeps duplicates and reading order, unlike the collectors' unique mode. The query's position is
// restored by the processor when the function ends.
void CollectFieldTexts(TDataSet* Query, const QString& FieldName, QStringList& List,
                       bool SkipEmpty, bool Quote)
{
    List.clear();
    // From the first record and without a limit, as -1 becomes INT_MAX.
    TKXDataSetProcessor processor(Query, true, -1);
    while (!processor.Eof()) {
        QString text = Query->FieldByName(FieldName)->AsString();
        // The emptiness is tested on the raw text; after quoting even an empty value would have
        // two quote characters.
        if (!(SkipEmpty && text.isEmpty()))
            List << (Quote ? QuotedStr(text) : text);
        if (processor.Step())
            break;
    }
}

void JoinFieldTexts(TDataSet* Query, const QString& FieldName, const QString& Separator,
                    bool SkipEmpty, bool Quote, QString& Result)
{
    QStringList list;
    CollectFieldTexts(Query, FieldName, list, SkipEmpty, Quote);
    Result = kxtextfiles::JoinStrings(list, Separator, QString(), true);
}

}  // namespace kxdstools
