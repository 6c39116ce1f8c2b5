#pragma once
// Writes the records of a data set (or of the data set behind a data
// source or a DB grid) to a text, CSV, HTML or XML file: the save dialog,
// the overwrite question, the formats and the offer to open the result.
// With a grid the export follows the grid's visible columns and titles.

#include <QByteArray>
#include <QFlags>
#include <QObject>
#include <QString>
#include <QStringList>

class TDataSet;
class TDataSource;
class TDBGrid;
class TField;

enum TKXDataSetExportFormat { dddsexpfmt_Text, dddsexpfmt_CSV, dddsexpfmt_HTML, dddsexpfmt_XML };

enum TKXDataSetExporterTag {
    dset_Begin = 0x01, dset_Head = 0x02, dset_Data = 0x04, dset_Foot = 0x08, dset_End = 0x10
};
Q_DECLARE_FLAGS(TKXDataSetExporterTags, TKXDataSetExporterTag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKXDataSetExporterTags)

constexpr TKXDataSetExporterTags AllExporterTags =
    TKXDataSetExporterTags(dset_Begin | dset_Head | dset_Data | dset_Foot | dset_End);

// The export machinery; descendants write the formats. Setting any property
// but the three sources closes the exporter first; setting a source (not
// nullptr) forgets the export state and all three sources first.
class TKXCustomDataSetExporter : public QObject {
    Q_OBJECT
public:
    explicit TKXCustomDataSetExporter(QObject* AOwner = nullptr);
    ~TKXCustomDataSetExporter() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* Value);
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* Value);
    // Used when both above are nullptr; also decides the fields and captions.
    TDBGrid* DbGrid() const { return FDbGrid; }
    void SetDbGrid(TDBGrid* Value);

    bool ExportToFile() const { return FExportToFile || FForceExportToFile; }
    void SetExportToFile(bool Value);
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value);
    // Field names separated by ";" (any case); empty: every field.
    const QString& OnlyTheseFields() const { return FOnlyTheseFields; }
    void SetOnlyTheseFields(const QString& Value);
    bool OnlyVisibleFields() const { return FOnlyVisibleFields; }
    void SetOnlyVisibleFields(bool Value);
    // First record (1 = the first); 0 or less: the current record.
    int StartingPos() const { return FStartingPos; }
    void SetStartingPos(int Value);
    // Negative: all records; 0: none.
    int HowManyRecords() const { return FHowManyRecords; }
    void SetHowManyRecords(int Value);
    // The fields' edit texts instead of their display texts.
    bool FieldsAsTextify() const { return FFieldsAsTextify; }
    void SetFieldsAsTextify(bool Value);
    // Always show the save dialog and ask before overwriting.
    bool UseDialog() const { return FUseDialog; }
    void SetUseDialog(bool Value);
    bool ShowFileNameInDialog() const { return FShowFileNameInDialog; }
    void SetShowFileNameInDialog(bool Value);
    bool OpenExportedFile() const { return FOpenExportedFile; }
    void SetOpenExportedFile(bool Value);
    // %s is the file name.
    const QString& ExportSuccMessage() const { return FExportSuccMessage; }
    void SetExportSuccMessage(const QString& Value);
    // The parts the exporter needs are always kept.
    TKXDataSetExporterTags ExportTags() const { return FExportTags; }
    void SetExportTags(TKXDataSetExporterTags Value);

    // The whole export; false when the user cancels the dialog or refuses
    // to overwrite.
    bool ExportDataSet();
    // Chooses and opens the data set and prepares the fields; raises
    // "Nincs exportálható adathalmaz megadva!" without a data set.
    void Open();
    void Close();
    bool Active() const { return FActive; }
    // The collected lines.
    QStringList& StringData() { return FStringData; }
    const QStringList& StringData() const { return FStringData; }

protected:
    virtual void PrepareFields();
    virtual QString GetFileExtension() const = 0;
    virtual void WriteRecord() = 0;
    virtual void WriteBegin() = 0;
    virtual void WriteHead() = 0;
    virtual void WriteFoot() = 0;
    virtual void WriteEnd() = 0;
    virtual void SaveToFile() = 0;
    virtual void WriteData();

    TDataSet* SelectDataSet() const;
    void CollectFieldNames();
    void SetForceExportToFile(bool Value) { FForceExportToFile = Value; }

    // The data set being exported and the exported fields with their captions.
    TDataSet* ExpDataSet() const { return FExpDataSet; }
    const QStringList& FieldNames() const { return FFieldNames; }
    const QStringList& FieldCaptions() const { return FFieldCaptions; }
    QByteArray& Stream() { return FStream; }

private:
    void SetSource(TDataSet* DataSet, TDataSource* DataSource, TDBGrid* Grid);

    TDataSet* FDataSet = nullptr;
    TDataSource* FDataSource = nullptr;
    TDBGrid* FDbGrid = nullptr;
    bool FExportToFile = true;
    QString FFileName;
    QString FOnlyTheseFields;
    bool FOnlyVisibleFields = true;
    int FStartingPos = 1;
    int FHowManyRecords = -1;
    bool FFieldsAsTextify = false;
    bool FUseDialog = false;
    bool FShowFileNameInDialog = false;
    bool FOpenExportedFile = false;
    QString FExportSuccMessage;
    TKXDataSetExporterTags FExportTags = AllExporterTags;

    TDataSet* FExpDataSet = nullptr;
    QStringList FFieldNames;
    QStringList FFieldCaptions;
    TKXDataSetExporterTags FNeededTags = AllExporterTags;
    bool FForceExportToFile = false;
    QStringList FStringData;
    QByteArray FStream;
    bool FActive = false;
};

// The text (";"), CSV (TAB), HTML and XML formats. Files are written in
// windows-1250; HTML and XML declare that code page.
class TKXDataSetExporter : public TKXCustomDataSetExporter {
    Q_OBJECT
public:
    explicit TKXDataSetExporter(QObject* AOwner = nullptr);

    TKXDataSetExportFormat ExportFormat() const { return FExportFormat; }
    // Text sets Comma to ";", CSV to a TAB.
    void SetExportFormat(TKXDataSetExportFormat Value);
    const QString& Comma() const { return FComma; }
    void SetComma(const QString& Value);
    const QString& PrefixForStringFields() const { return FPrefixForStringFields; }
    void SetPrefixForStringFields(const QString& Value);
    bool UsePrefixForAllFields() const { return FUsePrefixForAllFields; }
    void SetUsePrefixForAllFields(bool Value);
    // What line breaks in text and CSV values become (CR LF).
    const QString& ReplaceCRLFWith() const { return FReplaceCRLFWith; }
    void SetReplaceCRLFWith(const QString& Value);

protected:
    QString GetFileExtension() const override;
    void WriteRecord() override;
    void WriteBegin() override;
    void WriteHead() override;
    void WriteFoot() override;
    void WriteEnd() override;
    void SaveToFile() override;

private:
    QString FieldValue(TField* Field) const;

    TKXDataSetExportFormat FExportFormat = dddsexpfmt_Text;
    QString FComma;
    QString FPrefixForStringFields;
    bool FUsePrefixForAllFields = false;
    QString FReplaceCRLFWith;
};

namespace kxdstools {

// The usual export: a TKXDataSetExporter with these settings, the save
// dialog always shown; FileName receives the chosen file. False when the
// user cancelled.
bool ExportDataSetWithDialog(bool ShowFileNameInDialog, TDataSet* DataSet,
                             TKXDataSetExportFormat Format, const QStringList* OnlyFields,
                             int StartingPos, int HowManyRecords, bool FieldsAsTextify,
                             QString& FileName);
// The same over a grid: its visible columns and titles.
bool ExportDataSetWithDialog(bool ShowFileNameInDialog, TDBGrid* Grid,
                             TKXDataSetExportFormat Format, const QStringList* OnlyFields,
                             int StartingPos, int HowManyRecords, bool FieldsAsTextify,
                             QString& FileName);

}  // namespace kxdstools
