#pragma once
// Dataset helper routines of the toolkit: states and opening, field values,
// copying records and field structures, display formats, SQL text analysis,
// DB grid helpers, required-field checks and repositioning after a refresh;
// the bounded record loop TKXDataSetProcessor and the field value collector
// with its value-list and SQL "in" routines.
//
// They work on the platform's generic data set (TDataSet), so they serve
// PostgreSQL queries, in-memory data sets and any other kind alike. The
// unit's exporter and multi-data-set text come with it.

#include "base/kxdsexporter.h"
#include "base/kxdsmultitext.h"
#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QObject;
class TClientDataSet;
class TDBGrid;
class TKXCustomDictObject;
class TSQLStrings;
class TcxGridDBTableView;

// ------------------------------------------------------------ TDummyOnGetText

// OnGetText handler for integer fields that hold minutes: shows them as
// hours and minutes while the data set is open and the field is not null.
class TDummyOnGetText {
public:
    void OnGetText(TField* Sender, QString& Text, bool DisplayText);
};

// The unit's one handler object, alive for the whole run.
TDummyOnGetText& DummyOnGetText();

// --------------------------------------------------------- TKXDataSetProcessor

// A bounded walk over a data set with its controls disabled; destroying it
// puts the data set back on the record that was current at creation.
class TKXDataSetProcessor {
public:
    // A negative Count means no limit.
    TKXDataSetProcessor(TDataSet* DataSet, bool FromFirst, int Count);
    ~TKXDataSetProcessor();
    TKXDataSetProcessor(const TKXDataSetProcessor&) = delete;
    TKXDataSetProcessor& operator=(const TKXDataSetProcessor&) = delete;

    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    TDataSet* GetDataSet() const { return FDataSet; }
    // Next record; true when the end came or the count is used up.
    bool Step();

private:
    TDataSet* FDataSet;
    TBookmark FBookMark;
    int FCount;
};

// ---------------------------------------------- TKXCustomDSGetIDFieldValueObject

// Collects the texts of one field over a run of records.
class TKXCustomDSGetIDFieldValueObject {
public:
    TKXCustomDSGetIDFieldValueObject();
    virtual ~TKXCustomDSGetIDFieldValueObject();
    TKXCustomDSGetIDFieldValueObject(const TKXCustomDSGetIDFieldValueObject&) = delete;
    TKXCustomDSGetIDFieldValueObject& operator=(const TKXCustomDSGetIDFieldValueObject&) = delete;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* Value) { FDataSet = Value; }
    const QString& FIeldName() const { return FFieldName; }
    void SetFIeldName(const QString& Value) { FFieldName = Value; }
    bool FromFirst() const { return FFromFirst; }
    void SetFromFirst(bool Value) { FFromFirst = Value; }
    // 0 reads none, negative reads to the end.
    int HowManyRecords() const { return FHowManyRecords; }
    void SetHowManyRecords(int Value) { FHowManyRecords = Value; }
    bool ItemsAsString() const { return FItemsAsString; }
    void SetItemsAsString(bool Value) { FItemsAsString = Value; }
    bool DuplicateEnabled() const { return FDuplicateEnabled; }
    void SetDuplicateEnabled(bool Value) { FDuplicateEnabled = Value; }

    // Each line becomes an ignored value; nullptr only clears the list.
    void SetIgnoreList(const QStringList* List);
    void Process();
    void GetResultList(QStringList& List);

protected:
    virtual std::unique_ptr<TKXCustomDictObject> CreateDictionary() = 0;

private:
    void EnsureDictionaries();

    TDataSet* FDataSet = nullptr;
    QString FFieldName;
    bool FFromFirst = false;
    int FHowManyRecords = -1;
    bool FItemsAsString = false;
    bool FDuplicateEnabled = false;
    std::unique_ptr<TKXCustomDictObject> FValues;
    std::unique_ptr<TKXCustomDictObject> FIgnore;
    QStringList FList;
};

class TKXDictDSGetIDFieldValueObject : public TKXCustomDSGetIDFieldValueObject {
public:
    ~TKXDictDSGetIDFieldValueObject() override;
protected:
    std::unique_ptr<TKXCustomDictObject> CreateDictionary() override;
};

// A collector class as a factory; nullptr means TKXDictDSGetIDFieldValueObject.
using TKXDSGetIDFieldValueClass = std::unique_ptr<TKXCustomDSGetIDFieldValueObject> (*)();

namespace kxdstools {

// Default display texts.
QString DefaultIntegerFormat();    // ",##0."
QString DefaultFloatFormat();      // ",##0.00##"
QString DefaultBooleanDisplay();   // "igen;nem"

bool IsStringFieldType(TFieldType Type);

// --- State and opening -----------------------------------------------------
void ReopenDataSet(TDataSet* DataSet);
void CheckBrowseModeIfActive(TDataSet* DataSet);
void CancelIfEditing(TDataSet* DataSet);
bool PostIfEditing(TDataSet* DataSet);
bool IsEditing(const TDataSet* DataSet);
// Raises "A lekérdezés nem szerkesztett módban van!" when not editing.
bool CheckEditing(const TDataSet* DataSet);
void CheckDataSetActive(const TDataSet* DataSet);
bool DataSetHasData(const TDataSet* DataSet);
bool DataSourceHasDataSet(const TDataSource* DataSource);
bool DataSourceHasData(const TDataSource* DataSource);
int SafeRecordCount(const TDataSet* DataSet);
void DeleteIfHasData(TDataSet* DataSet);
void OpenAndCheckNotEmpty(TDataSet* Query, const QString& What);
void LocateOrRaise(TDataSet* DataSet, const QString& KeyFields, const QVariant& KeyValue,
                   TLocateOptions Options, const QString& TableTitle);
// Replaces SQL with the trimmed Text when the trimmed texts differ.
bool SetSQLTextIfChanged(TSQLStrings* SQL, const QString& Text);
// SQL and SQLText are applied when both are given (SQL not nullptr).
bool ReopenWithIntParam(bool Force, int Value, TDataSet* DataSet, TParams* Params,
                        const QString& ParamName, TSQLStrings* SQL, const QString& SQLText,
                        bool DoReopen);
void SetParamsFromKeyValues(TParams& Params, const TKXKeyValueArray& Values);
void CloseDataSets(QObject* Owner, const TKXClassList& IncludeClasses,
                   const TKXClassList& ExcludeClasses, const TKXObjectList& ExceptDataSets,
                   bool IgnoreErrors);
void CloseOwnedDataSets(QObject* Owner, bool IgnoreErrors);

// --- Field values ------------------------------------------------------------
void SetFieldStrOrNull(TField* Field, const QString& Text);
QString GetFieldStrDef(const TDataSet* DataSet, const QString& FieldName, const QString& Default);
void AppendRecordValues(TDataSet* DataSet, const QVariantList& Values);
// Strings gets the texts and IDs the integers (the "objects" of the items).
void LoadIDStrings(TDataSet* Query, const QString& IDField, const QString& TextField,
                   QStringList& Strings, QList<int>& IDs);
void LoadBlobFieldFromHex(const QString& HexText, TField* Field);
void FieldTypeByName(const QString& Name, TFieldType& FieldType);
QString FieldDisplayText(const TField* Field, bool UseEditText);
QString DoubleQuoteText(const QString& Text);
QString SQLQuoteText(const QString& Text);
// A literal that holds under any server setting: quotes doubled, and the
// E'' form with doubled backslashes when the text holds a backslash.
QString SafeSQLLiteral(const QString& text);
void RecordDumpText(const TDataSet* DataSet, const QString& Title, bool WithHeader,
                    QString& Text);

// --- Copying -------------------------------------------------------------------
void CopyFieldValueEx(const TField* Source, TField* Dest, bool UseValue, const QVariant& Value);
void CopyFieldValue(const TField* Source, TField* Dest);
void CopyFieldByName(TDataSet* SourceDataSet, TDataSet* DestDataSet, const QString& SourceField,
                     const QString& DestField = QString());
void CopyRecordFields(const TDataSet* Source, TDataSet* Dest, const QString& ExceptFields,
                      bool IgnoreErrors);
void CopyRecord(const TDataSet* Source, TDataSet* Dest, const QString& ExceptFields,
                bool IgnoreErrors);
void CopyAllRecords(TDataSet* Source, TClientDataSet* Dest, bool IgnoreErrors);
void CopyFieldDefs(TDataSet* Source, TClientDataSet* Dest, bool Adjust, bool NotRequired);
// Empty FieldNames: every field of A.
bool RecordsEqual(const TDataSet* A, const TDataSet* B, const QStringList& FieldNames);

// --- Field structure -------------------------------------------------------------
void CreateFieldsFromDefs(TDataSet* DataSet, QObject* Owner);
void AddMissingFieldDefs(TDataSet* DataSet, TDataSet* Query);
// Exclude: names left out (case-insensitive); nullptr means none.
void CreateMissingFields(TDataSet* DataSet, QObject* Owner, TDataSet* Query,
                         const QStringList* Exclude);
void CloneFieldStructure(TDataSet* DataSet, QObject* Owner, TDataSet* Query,
                         const QStringList* Exclude);
TField* AddFieldOfType(TDataSet* DataSet, QObject* Owner, const QString& Name,
                       TFieldType DataType, int Size, bool ReadOnly);
TField* AddDataField(TDataSet* DataSet, QObject* Owner, const QString& Name,
                     TFieldClass FieldClass, int Size);
TField* AddCalculatedField(TDataSet* DataSet, QObject* Owner, const QString& Name,
                           TFieldClass FieldClass, int Size);
TField* AddLookupField(TDataSet* DataSet, QObject* Owner, const QString& Name,
                       TFieldClass FieldClass, int Size, TDataSet* LookupDataSet,
                       const QString& KeyFields, const QString& LookupKeyFields,
                       const QString& LookupResultField);

// --- Display formats ---------------------------------------------------------------
void SetIntegerFieldFormat(TField* Field, const QString& Format, bool AnyNumeric);
void SetFloatFieldFormat(TField* Field, const QString& Format);
void SetNumericFieldFormat(TField* Field, const QString& Format);
void SetNumericFieldsFormat(TDataSet* DataSet, const QStringList& FieldNames,
                            const QString& Format);
void SetIntegerFieldsFormat(TDataSet* DataSet, const QStringList& FieldNames,
                            const QString& Format);
void SetBooleanFieldDisplay(TField* Field, const QString& DisplayValues);
void SetBooleanFieldsDisplay(TDataSet* DataSet, const QStringList& FieldNames,
                             const QString& DisplayValues);
// Fields with a display format (numbers, date-times) and objects with a
// DisplayFormat property.
void SetDisplayFormatProp(QObject* Object, const QString& Format);
// Display formats of a data set's fields by name, "field=format", set at
// every open (the fields an open makes replace the earlier ones); the bound
// controls show them from the open on. A name the data set lacks is passed.
void SetFieldFormatsOnOpen(TDataSet* DataSet, const QStringList& Formats);

// --- SQL texts and search -------------------------------------------------------------
// 1-based positions of the whole word outside quoted text, from From on.
void FindAllPositions(const QString& Text, const QString& Word, int From, QList<int>& Positions);
bool IsWordBoundary(const QStringList& Chars);
// Mode 0 update, 1 insert, other delete; ExcludeFields a comma text.
void BuildDMLText(TDataSet* Query, const QString& TableName, const QString& KeyField, int Mode,
                  const QString& ExcludeFields, QString& Text);

// --- DB grids ---------------------------------------------------------------------------
// The plain DB grid: index of the first column showing FieldName (any
// case); with VisibleOnly the number of visible columns up to and including
// it, minus one; -1 when none.
int GridColumnIndexByField(const TDBGrid* Grid, const QString& FieldName, bool VisibleOnly);
// Unless the columns are customised already and Force is off: customised
// columns, one per field with its name and visibility.
void CreateGridColumnsFromFields(TDBGrid* Grid, bool Force);
// Every column wider than MaxWidth gets MaxWidth.
void LimitGridColumnWidths(TDBGrid* Grid, int MaxWidth);
// The same over the data-bound grid's table view.
// Index of the first column bound to FieldName (case-insensitive); with
// VisibleOnly its place among the visible columns; -1 when none.
int GridColumnIndexByField(const TcxGridDBTableView* Grid, const QString& FieldName, bool VisibleOnly);
// Unless the columns are customised already and Force is off: marks them
// customised and makes one column per field of the data set (name, visibility).
void CreateGridColumnsFromFields(TcxGridDBTableView* Grid, bool Force);
// Every column wider than MaxWidth gets MaxWidth.
void LimitGridColumnWidths(TcxGridDBTableView* Grid, int MaxWidth);

// --- Components -------------------------------------------------------------------------
void SetDataSourceOfComponents(const TKXComponentList& Components, TDataSource* DataSource,
                               const TKXObjectList& Except);

// --- Checks and navigation ----------------------------------------------------------------
void CheckRequiredFields(const TDataSet* Query, const QString& Title, const QString& FieldList,
                         bool NullOnly);
// NextCount -1 means the same as PriorCount.
void SaveNeighbourKeys(TDataSet* DataSet, const QString& KeyField, int PriorCount, int NextCount,
                       QStringList& Keys);
bool RelocateByKeys(TDataSet* DataSet, const QString& KeyField, const QStringList& Keys,
                    bool ShowMessage);

// --- Value lists ------------------------------------------------------------------------------
void GetFieldValueList(TDataSet* DataSet, const QString& FieldName, const QStringList* IgnoreList,
                       QStringList& ResultList, bool FromFirst, int HowMany, bool ItemsAsString,
                       bool DuplicateEnabled, TKXDSGetIDFieldValueClass CollectorClass = nullptr);
void GetFieldValueArray(TDataSet* DataSet, const QString& FieldName, const QStringList* IgnoreList,
                        TStringDynArray& Result, bool FromFirst, int HowMany, bool ItemsAsString,
                        bool DuplicateEnabled, TKXDSGetIDFieldValueClass CollectorClass = nullptr);
void GetFieldValuesSQLList(TDataSet* DataSet, const QString& FieldName,
                           const QStringList* IgnoreList, bool FromFirst, int HowMany,
                           bool ItemsAsString, bool DuplicateEnabled,
                           TKXDSGetIDFieldValueClass CollectorClass, QString& Result);
void SQLInListCondition(const QString& Expr, TDataSet* Query, const QString& FieldName,
                        bool Negate, const QStringList* IgnoreList, bool FromFirst, int HowMany,
                        bool ItemsAsString, bool DuplicateEnabled,
                        TKXDSGetIDFieldValueClass CollectorClass, QString& Result);
void CollectFieldTexts(TDataSet* Query, const QString& FieldName, QStringList& List,
                       bool SkipEmpty, bool Quote);
void JoinFieldTexts(TDataSet* Query, const QString& FieldName, const QString& Separator,
                    bool SkipEmpty, bool Quote, QString& Result);

}  // namespace kxdstools
