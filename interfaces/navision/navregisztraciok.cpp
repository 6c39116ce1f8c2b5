/*
 * Expands a compact table of page descriptions into SOAP registrations: a row gives the record's
 * fields, the allowed writes and the parameters of Read, and becomes the types and operations of
 * one service. Page() looks up a finished registration by name, and FieldValues() and Filter()
 * read the record type back from it, so the table is the one place where a page's fields are
 * stated. The codeunit is put together by hand with the same helpers. Registrations and fixed
 * value lists are function-local statics handed out by const reference.
 */
#include "interfaces/navision/navregisztraciok.h"

#include "platform/core/exceptions.h"

#include <map>

namespace navregisztraciok {

namespace {

// Bit flags, so a row can join several with |. Letrehozas | Modositas is 3: OldalRegisztracio then
// finds the first two bits set and the Torles bit clear, and registers the Create and Update
// operations but no Delete.
enum TIrasok { Semmi = 0, Letrehozas = 1, Modositas = 2, Torles = 4 };

// One row of the page table. Nev becomes the service name, the record type's name, the prefix of
// its helper types and, in lower case, the end of the namespace.
struct TOldal {
    const char* Nev;
    // The record's members after Key: "name[>wire] type", types string,
    // decimal, date, int or an enumeration of the page.
    const char* Mezok;
    // TIrasok bits; an int because joining two of the enumerators with | yields an int.
    int Irasok;
    // The parameters of Read; empty: the page has no Read.
    const char* ReadParameterek;
};

// The order of the rows is the order of PageNames(). Names must differ, as the map in
// Regisztraciok() keeps only the first of two equal ones. "Name_>Name string" describes a member
// the program calls Name_ and the wire calls Name. A type that is not string, decimal, date or int
// is registered as an enumeration of the page.
const TOldal Oldalak[] = {
    {"WS_Item",
     "No string, No_2 string, Description string, Base_Unit_of_Measure string, Inventory_Posting_Group string, "
     "Unit_Cost decimal, Last_Direct_Cost decimal, Tariff_No string, Length decimal, Width decimal, "
     "Thickness decimal, Weight decimal, Item_Tracking_Code string",
     Semmi, "No string"},
    {"ItemLocation",
     "Item_No string, Entry_Type Entry_Type, Location_Code string, Lot_No string, Remaining_Quantity decimal, "
     "QtyInSecondaryUoM decimal",
     Semmi, ""},
    {"WS_Customer",
     "No string, Name_>Name string, Post_Code string, City string, Address string, Address_2 string, "
     "Phone_No string, Credit_Limit_LCY decimal, Payment_Method_Code string, Balance_LCY decimal, "
     "Outstanding_Orders_LCY decimal, VAT_Registration_No string, E_Mail string, Tervix_ID string, "
     "Customer_Posting_Group string",
     Letrehozas | Modositas, "No string"},
    {"WS_Job",
     "No string, Description string, Bill_to_Customer_No string, Person_Responsible string, Starting_Date date, "
     "Ending_Date date, Invoice_Currency_Code string, Tervix_ID string, Product_Category_Code string, "
     "Responsible_Person_1_ID string, Responsible_Person_1_Name string, Responsible_Person_2_ID string, "
     "Responsible_Person_2_Name string, Sector_Code string, Notification_1 string, Notification_2 string, "
     "Notification_3 string, PON_Number string, Amount_Of_Order decimal, Main_Job_No string",
     Letrehozas | Modositas, "No string"},
    {"WS_Job_Movement",
     "PackID string, Job_No string, Entry_Type Entry_Type, Posting_Date date, Document_No string, VAT_Date date, "
     "Document_Date date, Due_Date date, Line_No int, Item_No string, Description string, Quantity decimal, "
     "Unit_of_Measure_Code string, Unit_Amount decimal, Amount decimal, VAT_Amount decimal, Barcode string, "
     "Creator_Name string, G_L_Account_No string, VAT_Percent decimal, Cost_Center string, Tariff_No string, "
     "Currency_code string, Currency_Exchange_Rate decimal, Applies_to_Doc_No string, Location_Code string",
     Letrehozas, "Job_No string, Entry_Type string, Document_No string, Line_No int"},
    {"WS_Tervix_Material_Request",
     "Job_No string, Line_No int, Planning_Date date, Tervix_Item_Category string, Item_Lenght decimal, "
     "Item_Width decimal, Item_Weight decimal, Description string, Quantity decimal, Unit_of_Measure_Code string, "
     "Notification string, Shipment_Date date, First_Program_Date date",
     Letrehozas | Modositas | Torles, "Job_No string, Line_No int"},
    {"WS_ProductCategories", "Code string, Description string", Letrehozas | Modositas | Torles, "Code string"},
    {"WS_JobEntry",
     "Entry_No int, Document_No string, Posting_Date date, Document_Date date, G_L_Account_No string, "
     "Description string, Amount decimal, Global_Dimension_2_Code string",
     Semmi, "Entry_No int"},
    {"WS_PaymentInformation",
     "Entry_No int, Posting_Date date, Document_Type Document_Type, Document_No string, "
     "Original_Document_No string, Initial_Document_Type Initial_Document_Type, Currency_Code string, "
     "Amount decimal",
     Letrehozas | Modositas | Torles, "Entry_No int"},
    {"WS_Location", "Code string, Name_>Name string", Letrehozas | Modositas | Torles, "Code string"},
};

// Program name and wire name are the same here; only the Mezok notation with ">" can make them
// differ.
TSoapMemberReg Tag(const QString& Name, const QString& Type, bool Optional = false)
{
    TSoapMemberReg m;
    m.Name = m.WireName = Name;
    m.Type = Type;
    m.Optional = Optional;
    return m;
}

// The items are named after their type: for WS_Job the list member is WS_Job_List and each item in
// it a WS_Job.
TSoapMemberReg ListaTag(const QString& Name, const QString& ItemType)
{
    TSoapMemberReg m = Tag(Name, ItemType);
    m.List = true;
    m.ItemName = ItemType;
    return m;
}

// Copies the namespace out of I, so I.Namespace must be set first. Types are kept by name: a
// second call with the same name replaces the earlier type without an error.
void Tipus(TSoapInterfaceReg& I, const QString& Name, const QList<TSoapMemberReg>& Members)
{
    TSoapTypeReg t;
    t.Name = t.WireName = Name;
    t.Namespace = I.Namespace;
    t.Members = Members;
    I.Types[Name] = t;
}

// An operation is two types and an entry that ties them together: Read registers the parameter
// type Read and the answer type Read_Result. They share one set of names with the records, so an
// operation named like a record would overwrite it.
void Muvelet(TSoapInterfaceReg& I, const QString& Name, const QList<TSoapMemberReg>& Parameters,
             const QList<TSoapMemberReg>& Answer)
{
    Tipus(I, Name, Parameters);
    Tipus(I, Name + QStringLiteral("_Result"), Answer);
    I.Operations << TSoapOperationReg{Name, Name, Name, Name + QStringLiteral("_Result")};
}

// Turns "Job_No string, Line_No int" into two members. Each piece must be a name, one space and a
// type, because both parts are taken by index. The ">" notation of Mezok is not understood here.
QList<TSoapMemberReg> Parameterek(const QString& Text)
{
    QList<TSoapMemberReg> list;
    for (const QString& p : Text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // trimmed() drops the blank after the comma; with it left in, parts[0] would be empty and
        // the name would be taken for the type.
        const QStringList parts = p.trimmed().split(QLatin1Char(' '));
        list << Tag(parts[0], parts[1]);
    }
    return list;
}

// The order of the steps counts: the namespace first, since Tipus copies it into each type, then
// the record, whose members later steps read, then the helper types, and the operations after
// them.
TSoapInterfaceReg OldalRegisztracio(const TOldal& O)
{
    const QString P = QString::fromLatin1(O.Nev);
    TSoapInterfaceReg I;
    I.Name = P;
    I.Namespace = QString::fromLatin1(PageNamespacePrefix) + P.toLower();
    I.Encoding = QStringLiteral("utf-8");
    // The placeholder is stored as it stands, one pattern for all operations of the page: for
    // WS_Job it is "urn:microsoft-dynamics-schemas/page/ws_job:%operationName%".
    I.SoapAction = I.Namespace + QStringLiteral(":%operationName%");
    I.Style = TSoapStyle::DocumentWrapped;
    // The record: Key first, every member optional.
    soapregistry::AddTypes(I, P + QStringLiteral(": Key string, ") + QString::fromLatin1(O.Mezok), false);
    // Has to follow AddTypes: indexing I.Types with a name not yet there would add an empty type,
    // and no member would become optional.
    for (TSoapMemberReg& m : I.Types[P].Members)
        m.Optional = true;
    Tipus(I, P + QStringLiteral("_Filter"), {Tag(QStringLiteral("Field"), P + QStringLiteral("_Fields")),
                                             Tag(QStringLiteral("Criteria"), QStringLiteral("string"))});
    // The field enumeration and the page's own enumerations: simple types
    // written by their value names.
    Tipus(I, P + QStringLiteral("_Fields"), {});
    // Whatever is not one of the four basic types counts as an enumeration. WS_PaymentInformation
    // gets Document_Type and Initial_Document_Type this way; a misspelt basic type in the table
    // would pass the same test.
    for (const TSoapMemberReg& m : I.Types[P].Members)
        if (!QStringList{QStringLiteral("string"), QStringLiteral("decimal"), QStringLiteral("date"),
                         QStringLiteral("int")}
                 .contains(m.Type))
            Tipus(I, m.Type, {});
    // This type and the next are registered as names without members; the operations below state
    // their lists through list members instead.
    Tipus(I, P + QStringLiteral("_List"), {});
    Tipus(I, QStringLiteral("Array_Of_") + P + QStringLiteral("_Filter"), {});

    // One member serves both directions: it is the answer of Read and ReadByRecId, and both
    // parameter and answer of Create and Update.
    const TSoapMemberReg rekord = Tag(P, P, true);
    // ItemLocation has an empty text here and so gets no Read, but ReadByRecId and ReadMultiple
    // are registered for it like for the other pages.
    const QString readPars = QString::fromLatin1(O.ReadParameterek);
    if (!readPars.isEmpty())
        Muvelet(I, QStringLiteral("Read"), Parameterek(readPars), {rekord});
    Muvelet(I, QStringLiteral("ReadByRecId"), {Tag(QStringLiteral("recId"), QStringLiteral("string"))}, {rekord});
    TSoapMemberReg szurok = Tag(QStringLiteral("filter"), P + QStringLiteral("_Filter"));
    // Unlike the lists of ListaTag this one has no item name: NAV takes several filters as
    // repeated filter elements without a wrapper around them.
    szurok.List = szurok.Unbounded = true;
    Muvelet(I, QStringLiteral("ReadMultiple"),
            {szurok, Tag(QStringLiteral("bookmarkKey"), QStringLiteral("string")),
             Tag(QStringLiteral("setSize"), QStringLiteral("int"))},
            {ListaTag(QStringLiteral("ReadMultiple_Result"), P)});
    Muvelet(I, QStringLiteral("IsUpdated"), {Tag(QStringLiteral("Key"), QStringLiteral("string"))},
            {Tag(QStringLiteral("IsUpdated_Result"), QStringLiteral("boolean"))});
    Muvelet(I, QStringLiteral("GetRecIdFromKey"), {Tag(QStringLiteral("Key"), QStringLiteral("string"))},
            {Tag(QStringLiteral("GetRecIdFromKey_Result"), QStringLiteral("string"))});
    const TSoapMemberReg lista = ListaTag(P + QStringLiteral("_List"), P);
    // A row with Semmi, such as WS_Item, passes none of the three tests and stays read-only;
    // WS_Job_Movement, with Letrehozas alone, gets Create and CreateMultiple only.
    if (O.Irasok & Letrehozas) {
        Muvelet(I, QStringLiteral("Create"), {rekord}, {rekord});
        Muvelet(I, QStringLiteral("CreateMultiple"), {lista}, {lista});
    }
    if (O.Irasok & Modositas) {
        Muvelet(I, QStringLiteral("Update"), {rekord}, {rekord});
        Muvelet(I, QStringLiteral("UpdateMultiple"), {lista}, {lista});
    }
    if (O.Irasok & Torles)
        Muvelet(I, QStringLiteral("Delete"), {Tag(QStringLiteral("Key"), QStringLiteral("string"))},
                {Tag(QStringLiteral("Delete_Result"), QStringLiteral("boolean"))});
    // Lets the list be missing from the answer, which ListaTag does not allow for. It must come
    // after ReadMultiple is registered, as Muvelet stores a new type and would drop the flag.
    for (TSoapMemberReg& m : I.Types[QStringLiteral("ReadMultiple_Result")].Members)
        m.Optional = true;
    return I;
}

// Needs no record, filter or list types, only operations with text parameters. An operation
// without an answer, such as CallPostDocumentByNAS, still gets its _Result type, just without
// members.
TSoapInterfaceReg KodegysegRegisztracio()
{
    TSoapInterfaceReg I;
    I.Name = QStringLiteral("Inteface_Functions");
    I.Namespace = QString::fromLatin1(CodeunitNamespace);
    I.Encoding = QStringLiteral("utf-8");
    I.SoapAction = I.Namespace + QStringLiteral(":%operationName%");
    I.Style = TSoapStyle::DocumentWrapped;
    const TSoapMemberReg packID = Tag(QStringLiteral("packID"), QStringLiteral("string"));
    const TSoapMemberReg ertek = Tag(QStringLiteral("return_value"), QStringLiteral("string"), true);
    Muvelet(I, QStringLiteral("PostDocument"), {packID}, {ertek});
    Muvelet(I, QStringLiteral("PostDocumentByNAS"), {packID}, {ertek});
    Muvelet(I, QStringLiteral("CallPostDocumentByNAS"), {packID}, {});
    Muvelet(I, QStringLiteral("SetFunctionTypeAndPackID"),
            {Tag(QStringLiteral("parFunctionType"), QStringLiteral("string")),
             Tag(QStringLiteral("parPackID"), QStringLiteral("string"))},
            {});
    Muvelet(I, QStringLiteral("GetFunctionStatusText"), {}, {ertek});
    return I;
}

// All pages are built together at the first call; the language runs the initialiser of a local
// static once, even with several threads. The map is const and its nodes do not move, so the
// references given out by Page() stay good.
const std::map<QString, TSoapInterfaceReg>& Regisztraciok()
{
    static const std::map<QString, TSoapInterfaceReg> r = [] {
        std::map<QString, TSoapInterfaceReg> m;
        for (const TOldal& o : Oldalak)
            m.emplace(QString::fromLatin1(o.Nev), OldalRegisztracio(o));
        return m;
    }();
    return r;
}

}  // namespace

// The lookup minds case: "ws_item" raises, although the page's namespace spells it so.
const TSoapInterfaceReg& Page(const QString& Name)
{
    const auto& r = Regisztraciok();
    const auto it = r.find(Name);
    if (it == r.end())
        throw ESoapError(QStringLiteral("Ismeretlen Navision szolgáltatás: ") + Name);
    return it->second;
}

// Made from the table and not from the map, which sorts by name: WS_Item comes first here,
// ItemLocation in the map.
const QStringList& PageNames()
{
    static const QStringList names = [] {
        QStringList l;
        for (const TOldal& o : Oldalak)
            l << QString::fromLatin1(o.Nev);
        return l;
    }();
    return names;
}

const TSoapInterfaceReg& Inteface_Functions()
{
    static const TSoapInterfaceReg r = KodegysegRegisztracio();
    return r;
}

// Key is not in the table; OldalRegisztracio puts it in front of the record, so it is left out
// again here. WS_Location gives Code and Name_.
QStringList FieldValues(const QString& PageName)
{
    QStringList values;
    for (const TSoapMemberReg& m : Page(PageName).Type(PageName)->Members)
        if (m.Name != QLatin1String("Key"))
            values << m.Name;
    return values;
}

// An unknown page raises in Page() before the field is looked at. Key is refused like an unknown
// field, in step with FieldValues(). For WS_Customer the field Name_ goes into the record as
// "Name"; Criteria is passed on unchanged.
TSoapRecord Filter(const QString& PageName, const QString& Field, const QString& Criteria)
{
    const TSoapMemberReg* m = Page(PageName).Type(PageName)->Member(Field);
    if (!m || m->Name == QLatin1String("Key"))
        throw ESoapError(QStringLiteral("A(z) %1 szolgáltatásnak nincs %2 mezője.").arg(PageName, Field));
    TSoapRecord f;
    f.Set(QStringLiteral("Field"), m->WireName);
    f.Set(QStringLiteral("Criteria"), Criteria);
    return f;
}

// The order is part of the meaning, since EnumIndex turns a name into its place: Purchase is 0,
// Transfer 4, _blank_ 7. A value put in the middle would shift those after it.
const QStringList& ItemLocationEntryTypes()
{
    static const QStringList v{QStringLiteral("Purchase"),       QStringLiteral("Sale"),
                               QStringLiteral("Positive_Adjmt"), QStringLiteral("Negative_Adjmt"),
                               QStringLiteral("Transfer"),       QStringLiteral("Consumption"),
                               QStringLiteral("Output"),         QStringLiteral("_blank_"),
                               QStringLiteral("Assembly_Consumption"), QStringLiteral("Assembly_Output")};
    return v;
}

const QStringList& JobMovementEntryTypes()
{
    static const QStringList v{QStringLiteral("Consumption"), QStringLiteral("Invoice"), QStringLiteral("Allocate"),
                               QStringLiteral("Return"), QStringLiteral("CreditMemo")};
    return v;
}

// Here _blank_ comes first, so it is 0, Payment 1 and Refund 6; an index is only good with the
// list it was taken from.
const QStringList& PaymentDocumentTypes()
{
    static const QStringList v{QStringLiteral("_blank_"),  QStringLiteral("Payment"),
                               QStringLiteral("Invoice"),  QStringLiteral("Credit_Memo"),
                               QStringLiteral("Finance_Charge_Memo"), QStringLiteral("Reminder"),
                               QStringLiteral("Refund")};
    return v;
}

// Compares whole names and minds case: "Return" in JobMovementEntryTypes() gives 3, "return" gives
// -1.
int EnumIndex(const QStringList& Values, const QString& Name) { return int(Values.indexOf(Name)); }

}  // namespace navregisztraciok
