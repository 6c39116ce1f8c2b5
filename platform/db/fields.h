#pragma once
// Fields of a data set: the field types, the typed field classes, field
// definitions and the field list, in the RTL's vocabulary.
//
// A field reads and writes the current record of its data set. Values are
// held in one canonical kind per field type (text, integer, 64-bit integer,
// double, Currency, TBcd, Boolean, day number, bytes); the As* accessors convert as the RTL
// does: a null value reads as "", 0, false or 0.0, AsVariant gives Null().

#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QIODevice;
class TBcd;
class TDataSet;
class TField;
namespace dbintern {
struct TDataSetData;
}

// Errors of the data-set layer (missing field, closed data set, wrong state...).
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EDatabaseError"); }
};

// Raises EDatabaseError; with a named component the text starts "Name: ".
[[noreturn]] void DatabaseError(const QString& message, const QObject* component = nullptr);

enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
    ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic,
    ftFmtMemo, ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString,
    ftLargeint, ftADT, ftArray, ftReference, ftDataSet, ftOraBlob, ftOraClob, ftVariant,
    ftInterface, ftIDispatch, ftGuid, ftTimeStamp, ftFMTBcd, ftFixedWideChar, ftWideMemo,
    ftOraTimeStamp, ftOraInterval, ftLongWord, ftShortint, ftByte, ftExtended, ftConnection,
    ftParams, ftStream, ftTimeStampOffset, ftObject, ftSingle
};
constexpr int FieldTypeCount = ftSingle + 1;

// The RTL's display names of the types ("String", "Integer", "WideMemo" ...).
extern const char* const FieldTypeNames[FieldTypeCount];
// The identifier of a type ("ftInteger") and the reverse look-up
// (case-insensitive; false and ftUnknown for an unknown name).
QString FieldTypeIdent(TFieldType type);
bool FieldTypeByIdent(const QString& ident, TFieldType& type);

bool IsStringType(TFieldType t);     // string, fixed char, wide string, fixed wide char, guid
bool IsTextType(TFieldType t);       // the string types and the memo types
bool IsIntegerType(TFieldType t);    // smallint ... largeint, autoinc
bool IsNumericType(TFieldType t);    // integers, float, currency, BCD, FMTBcd
bool IsDateTimeType(TFieldType t);   // date, time, date-time, time stamp
bool IsBlobType(TFieldType t);       // blob, memo, graphic ... wide memo

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

// ---------------------------------------------------------------- TField

class TField : public QObject {
    Q_OBJECT
public:
    explicit TField(QObject* owner = nullptr);
    ~TField() override;
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    // The class name of the field's kind ("TIntegerField").
    QString ClassName() const { return QString::fromLatin1(metaObject()->className()); }

    // Binding. A field can join or leave a data set only while it is closed.
    // A field without an owner becomes owned by the data set it joins.
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    TFieldType DataType() const { return FDataType; }
    TFieldKind FieldKind() const { return FFieldKind; }
    void SetFieldKind(TFieldKind kind);
    bool Calculated() const { return FFieldKind == fkCalculated; }
    void SetCalculated(bool value);
    bool Lookup() const { return FFieldKind == fkLookup; }
    void SetLookup(bool value);
    // Position in the data set's column list (1-based); 0 for computed fields.
    int FieldNo() const { return FFieldNo; }
    // Position in the data set's field list (0-based); setting it moves the field.
    int Index() const;
    void SetIndex(int index);

    int Size() const { return FSize; }
    void SetSize(int size);
    bool Required() const { return FRequired; }
    void SetRequired(bool value) { FRequired = value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    // DisplayLabel falls back to the field name.
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString& label) { FDisplayLabel = label; }
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void SetDisplayWidth(int width) { FDisplayWidth = width; }
    const QString& Origin() const { return FOrigin; }
    void SetOrigin(const QString& origin) { FOrigin = origin; }
    virtual bool IsBlob() const { return false; }
    // The field can be written now: writable field, writable data set.
    bool CanModify() const;

    // Lookup fields: KeyFields of this data set ("a;b") are looked up in
    // LookupKeyFields of LookupDataSet, giving LookupResultField.
    TDataSet* LookupDataSet() const;
    void SetLookupDataSet(TDataSet* dataSet);
    const QString& KeyFields() const { return FKeyFields; }
    void SetKeyFields(const QString& v) { FKeyFields = v; }
    const QString& LookupKeyFields() const { return FLookupKeyFields; }
    void SetLookupKeyFields(const QString& v) { FLookupKeyFields = v; }
    const QString& LookupResultField() const { return FLookupResultField; }
    void SetLookupResultField(const QString& v) { FLookupResultField = v; }

    // Values of the current record. Writing needs edit or insert state
    // (calculated fields: inside OnCalcFields).
    bool IsNull() const;
    void Clear();
    QString AsString() const;
    void SetAsString(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    // Exact: BCD fields hold a Currency, FMT BCD fields a TBcd; floats
    // convert as the RTL stores them into a Currency.
    Currency AsCurrency() const;
    void SetAsCurrency(Currency value);
    TBcd AsBCD() const;
    void SetAsBCD(const TBcd& value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    // Null() for null; dates as QDate, times as QTime, date-times as QDateTime.
    QVariant AsVariant() const;
    void SetAsVariant(const QVariant& value);
    QVariant Value() const { return AsVariant(); }
    void SetValue(const QVariant& value) { SetAsVariant(value); }
    // Raw bytes: blobs as stored, text as UTF-8.
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value);
    // In edit state: the stored value before the edit; NewValue: the edited one.
    QVariant OldValue() const;
    QVariant NewValue() const { return AsVariant(); }

    // Text for editing and for display (DisplayFormat, EditFormat, DisplayValues,
    // OnGetText). Setting Text goes through OnSetText when assigned.
    QString Text() const;
    void SetText(const QString& text);
    QString DisplayText() const;

    // Copies the value of another field (null stays null).
    void Assign(const TField* source);

    std::function<void(TField* sender, QString& text, bool displayText)> OnGetText;
    std::function<void(TField* sender, const QString& text)> OnSetText;
    std::function<void(TField* sender)> OnChange;
    std::function<void(TField* sender)> OnValidate;

protected:
    TField(QObject* owner, TFieldType type);
    void SetDataType(TFieldType type) { FDataType = type; }
    // The value in its canonical kind; invalid QVariant for null.
    QVariant GetData() const;
    void SetData(const QVariant& canonical);
    // AsString of a non-null canonical value.
    virtual QString ValueText(const QVariant& canonical) const;
    // Text of a non-null canonical value: display or edit text.
    virtual QString FormatText(const QVariant& canonical, bool displayText) const;
    // Canonical value from text (raises the field's conversion error).
    virtual QVariant ParseText(const QString& text) const;
    [[noreturn]] void AccessError(const char* typeName) const;

private:
    friend class TDataSet;
    friend class TFields;
    friend struct dbintern::TDataSetData;
    QVariant FromVariant(const QVariant& v) const;
    // For a calculated or lookup field of a data set: true, with where its
    // value is held (null when it has none), read without a copy.
    bool CalcData(const QVariant*& value) const;

    TDataSet* FDataSet = nullptr;
    QPointer<TDataSet> FLookupDataSet;
    QString FFieldName, FDisplayLabel, FOrigin;
    QString FKeyFields, FLookupKeyFields, FLookupResultField;
    TFieldType FDataType = ftUnknown;
    TFieldKind FFieldKind = fkData;
    int FFieldNo = 0;
    int FSize = 0;
    int FDisplayWidth = 0;
    bool FRequired = false;
    bool FReadOnly = false;
    bool FVisible = true;
    // Set by the data set while open: the column (data fields) or the slot
    // among the computed values (calculated and lookup fields); -1 unbound.
    int FColumn = -1;
    int FCalcSlot = -1;
    bool FDefault = false;   // made by the data set from its definitions
};

// A field class as a factory ("the platform's default field class").
using TFieldClass = TField* (*)(QObject* owner);
TFieldClass DefaultFieldClass(TFieldType type);
TField* CreateFieldOfType(TFieldType type, QObject* owner);

class TStringField : public TField {
    Q_OBJECT
public:
    explicit TStringField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TStringField(owner); }
    bool FixedChar() const { return DataType() == ftFixedChar || DataType() == ftFixedWideChar; }
    void SetFixedChar(bool value);
protected:
    TStringField(QObject* owner, TFieldType type) : TField(owner, type) {}
};

class TWideStringField : public TStringField {
    Q_OBJECT
public:
    explicit TWideStringField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TWideStringField(owner); }
};

// GUIDs as text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
class TGuidField : public TStringField {
    Q_OBJECT
public:
    explicit TGuidField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TGuidField(owner); }
protected:
    QVariant ParseText(const QString& text) const override;
};

// Numbers: DisplayFormat / EditFormat are FormatFloat masks.
class TNumericField : public TField {
    Q_OBJECT
public:
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& f) { FDisplayFormat = f; }
    const QString& EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString& f) { FEditFormat = f; }
protected:
    TNumericField(QObject* owner, TFieldType type) : TField(owner, type) {}
    QString ValueText(const QVariant& canonical) const override;
    QString FormatText(const QVariant& canonical, bool displayText) const override;
    QVariant ParseText(const QString& text) const override;
    // Text without a format mask.
    virtual QString PlainText(const QVariant& canonical, bool displayText) const;
private:
    QString FDisplayFormat, FEditFormat;
};

class TIntegerField : public TNumericField {
    Q_OBJECT
public:
    explicit TIntegerField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TIntegerField(owner); }
protected:
    TIntegerField(QObject* owner, TFieldType type) : TNumericField(owner, type) {}
};

class TSmallintField : public TIntegerField {
    Q_OBJECT
public:
    explicit TSmallintField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TSmallintField(owner); }
};

class TWordField : public TIntegerField {
    Q_OBJECT
public:
    explicit TWordField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TWordField(owner); }
};

// Numbered by the in-memory data set when posted without a value.
class TAutoIncField : public TIntegerField {
    Q_OBJECT
public:
    explicit TAutoIncField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TAutoIncField(owner); }
};

class TLargeintField : public TNumericField {
    Q_OBJECT
public:
    explicit TLargeintField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TLargeintField(owner); }
};

// Floats. Currency shows the value as money; Precision is the number of
// significant digits of the plain text (15).
class TFloatField : public TNumericField {
    Q_OBJECT
public:
    explicit TFloatField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TFloatField(owner); }
    bool Currency() const { return FCurrency; }
    void SetCurrency(bool value) { FCurrency = value; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }
protected:
    TFloatField(QObject* owner, TFieldType type) : TNumericField(owner, type) {}
    QString ValueText(const QVariant& canonical) const override;
    QString PlainText(const QVariant& canonical, bool displayText) const override;
private:
    bool FCurrency = false;
    int FPrecision = 15;
};

class TCurrencyField : public TFloatField {
    Q_OBJECT
public:
    explicit TCurrencyField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TCurrencyField(owner); }
};

// Decimal numbers (numeric columns): Precision digits, Size decimals.
// TBCDField holds a Currency (four decimals at most), TFMTBCDField a TBcd of
// any length; AsFloat gives the nearest double.
class TBCDField : public TNumericField {
    Q_OBJECT
public:
    explicit TBCDField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TBCDField(owner); }
    bool Currency() const { return FCurrency; }
    void SetCurrency(bool value) { FCurrency = value; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }
protected:
    TBCDField(QObject* owner, TFieldType type) : TNumericField(owner, type) {}
    QString ValueText(const QVariant& canonical) const override;
    QString PlainText(const QVariant& canonical, bool displayText) const override;
private:
    bool FCurrency = false;
    int FPrecision = 0;
};

class TFMTBCDField : public TBCDField {
    Q_OBJECT
public:
    explicit TFMTBCDField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TFMTBCDField(owner); }
};

// DisplayValues "yes;no" give the texts of true and false ("True;False").
class TBooleanField : public TField {
    Q_OBJECT
public:
    explicit TBooleanField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TBooleanField(owner); }
    const QString& DisplayValues() const { return FDisplayValues; }
    void SetDisplayValues(const QString& values);
protected:
    // AsString is the first character of the true or false text, as in the RTL.
    QString ValueText(const QVariant& canonical) const override;
    QString FormatText(const QVariant& canonical, bool displayText) const override;
    QVariant ParseText(const QString& text) const override;
private:
    QString FDisplayValues, FTrueText, FFalseText, FTrueChar, FFalseChar;
};

// Date-times (day numbers). DisplayFormat is a FormatDateTime mask; without
// it dates show ShortDateFormat, times LongTimeFormat, date-times "c".
class TDateTimeField : public TField {
    Q_OBJECT
public:
    explicit TDateTimeField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TDateTimeField(owner); }
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& f) { FDisplayFormat = f; }
protected:
    TDateTimeField(QObject* owner, TFieldType type) : TField(owner, type) {}
    QString ValueText(const QVariant& canonical) const override;
    QString FormatText(const QVariant& canonical, bool displayText) const override;
    QVariant ParseText(const QString& text) const override;
private:
    QString FDisplayFormat;
};

class TDateField : public TDateTimeField {
    Q_OBJECT
public:
    explicit TDateField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TDateField(owner); }
};

class TTimeField : public TDateTimeField {
    Q_OBJECT
public:
    explicit TTimeField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TTimeField(owner); }
};

class TSQLTimeStampField : public TDateTimeField {
    Q_OBJECT
public:
    explicit TSQLTimeStampField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TSQLTimeStampField(owner); }
};

// Binary data. AsString gives the bytes decoded from the system ANSI code page.
class TBlobField : public TField {
    Q_OBJECT
public:
    explicit TBlobField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TBlobField(owner); }
    bool IsBlob() const override { return true; }
    qint64 BlobSize() const;
    void LoadFromStream(QIODevice* device);
    void SaveToStream(QIODevice* device) const;
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;
protected:
    TBlobField(QObject* owner, TFieldType type) : TField(owner, type) {}
    QString ValueText(const QVariant& canonical) const override;
    QVariant ParseText(const QString& text) const override;
};

// Text of any length; Text and DisplayText show the text itself.
class TMemoField : public TBlobField {
    Q_OBJECT
public:
    explicit TMemoField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TMemoField(owner); }
protected:
    TMemoField(QObject* owner, TFieldType type) : TBlobField(owner, type) {}
    QString ValueText(const QVariant& canonical) const override;
    QVariant ParseText(const QString& text) const override;
};

class TWideMemoField : public TMemoField {
    Q_OBJECT
public:
    explicit TWideMemoField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TWideMemoField(owner); }
};

class TGraphicField : public TBlobField {
    Q_OBJECT
public:
    explicit TGraphicField(QObject* owner = nullptr);
    static TField* Create(QObject* owner) { return new TGraphicField(owner); }
};

// ---------------------------------------------------------------- definitions

struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;            // characters of strings, decimals of BCD
    int Precision = 0;       // digits of BCD
    bool Required = false;
    bool ReadOnly = false;
    int FieldNo = 0;         // 1-based position

    // A field of the default class for the type, not yet bound to a data set.
    TField* CreateField(QObject* owner) const;
};

class TFieldDefs {
public:
    explicit TFieldDefs(TDataSet* dataSet = nullptr) : FDataSet(dataSet) {}

    int Count() const { return int(FItems.size()); }
    const TFieldDef& operator[](int i) const { return FItems.at(size_t(i)); }
    TFieldDef& operator[](int i) { return FItems.at(size_t(i)); }
    void Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    TFieldDef& AddFieldDef();
    void Clear() { FItems.clear(); }
    int IndexOf(const QString& name) const;           // case-insensitive, -1
    const TFieldDef* Find(const QString& name) const; // nullptr when absent
    // Refreshes the definitions from the data set's source without opening it.
    void Update();
    std::vector<TFieldDef>::const_iterator begin() const { return FItems.begin(); }
    std::vector<TFieldDef>::const_iterator end() const { return FItems.end(); }

private:
    TDataSet* FDataSet;
    std::vector<TFieldDef> FItems;
};

// ---------------------------------------------------------------- field list

class TFields {
public:
    int Count() const { return int(FList.size()); }
    TField* operator[](int index) const;   // "Field index out of range" beyond the list
    TField* FindField(const QString& name) const;   // case-insensitive; nullptr
    TField* FieldByName(const QString& name) const; // raises "Field 'x' not found"
    int IndexOf(const TField* field) const;
    std::vector<TField*>::const_iterator begin() const { return FList.begin(); }
    std::vector<TField*>::const_iterator end() const { return FList.end(); }

private:
    friend class TDataSet;
    friend class TField;
    friend struct dbintern::TDataSetData;
    const QObject* FOwner = nullptr;
    std::vector<TField*> FList;
};
