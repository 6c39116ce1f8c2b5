/*
 * Describes three SAP web services for the SOAP layer: their names, namespace, action, style,
 * record types, operations and fault classes. Each public function returns a description that its
 * own builder fills on the first call. A builder sets the header fields, hands the record types to
 * soapregistry::AddTypes as one text, then adds operations that refer to those records by name. In
 * that text a record is one line of the form "name: member type, member type", so the names in the
 * text and in the operation list have to agree.
 */
#include "interfaces/soap/sapregisztraciok.h"

namespace sapregisztraciok {

namespace {

// SAP's return message; three members carry program names of their own.
const char* const Bapiret2 =
    "BAPIRET2: TYPE_>TYPE char1, ID char20, NUMBER numeric3, MESSAGE_>MESSAGE char220, LOG_NO char20, "
    "LOG_MSG_NO numeric6, MESSAGE_V1 char50, MESSAGE_V2 char50, MESSAGE_V3 char50, MESSAGE_V4 char50, "
    "PARAMETER char32, ROW int, FIELD char30, System_>SYSTEM char10\n";

// The exception record of a sales-order service fault and its message record.
QString Exceptions(const QString& Prefix)
{
    // An equals sign gives a record two names, the program's on the left and SAP's on the right.
    // For the prefix ZSD_GET_SALES_ORD the second line becomes
    // "ZSD_GET_SALES_ORD_Exception=ZSD_GET_SALES_ORD.Exception: ...". The message record comes
    // first because the exception's last member refers to it.
    return QStringLiteral("RfcException_Message=RfcException.Message: ID char50?, Number RfcException_Message_Number?\n")
           + Prefix + QStringLiteral("_Exception=") + Prefix
           + QStringLiteral(".Exception: Name_>Name char50, Text char255?, Message_>Message RfcException_Message?\n");
}

// Appends one operation to the interface. Name fills both name fields, so an operation is called
// the same in the program and in SAP. Request and Response are record names from the type text, in
// their program form where a record has two names; they are not checked here.
void Operation(TSoapInterfaceReg& I, const QString& Name, const QString& Request, const QString& Response)
{
    I.Operations << TSoapOperationReg{Name, Name, Request, Response};
}

// Builds the interface with five operations. The type text starts with the shared return record,
// since two of the responses carry a table of BAPIRET2.
TSoapInterfaceReg MakeZmmServ()
{
    TSoapInterfaceReg I;
    I.Name = QStringLiteral("zmm_serv");
    I.Namespace = QString::fromLatin1(SAPRfcNamespace);
    I.Encoding = QStringLiteral("UTF-8");
    // Five operations share this action text, so the operation's name is left as a placeholder,
    // stored here unreplaced. With ZMM_AKTIV in its place the action would end in
    // "zmm_serv:ZMM_AKTIVRequest".
    I.SoapAction = QStringLiteral("urn:sap-com:document:sap:rfc:functions:zmm_serv:%operationName%Request");
    I.Style = TSoapStyle::DocumentLiteral;
    // The adjacent literals join into one string, so the separators inside them matter. A record
    // runs on over several literals until its "\n"; without that the next record would become part
    // of it, and a literal that breaks off inside a record must end with ", " or the next member
    // would stick to the previous type. Square brackets after a type mark a table, as in ITEM of
    // ZMMS_MVT, which holds many item records beside one HEAD and one TRX.
    soapregistry::AddTypes(
        I,
        QString::fromLatin1(Bapiret2)
            + QStringLiteral(
                "ZMMS_ID: MAT_DOC char10, DOC_YEAR numeric4, REF_DOC_NO char16, RETCODE int\n"
                "ZMMS_MAT_LIST: WERKS char4, MATNR char40, MTART char4, MEINS unit3, MAKTX char40, MATKL char9, "
                "BISMT char40, PRDHA char18, EXTWG char18, BRGEW quantum13_3, NTGEW quantum13_3, GEWEI unit3, "
                "VOLUM quantum13_3, VOLEH unit3, EAN11 char18, NUMTP char2, EKGRP char3, MINBE quantum13_3, "
                "BSTMI quantum13_3, BSTMA quantum13_3, BSTFE quantum13_3, PLIFZ decimal3_0, EISBE quantum13_3, "
                "BSTRF quantum13_3, XCHPF char1, MHDRZ decimal4_0, MHDHB decimal4_0, IPRKZ char1, BKLAS char4, "
                "VPRSV char1, VERPR curr11_2, PEINH decimal5_0, STPRS curr11_2\n"
                "ZMMS_BMR: EBELN char10, EBELP numeric5, WERKS char4, LIFNR char10, NAME_ORG1 char80, MATNR char40, "
                "MAKTX char40, NETPR curr11_2, PEINH decimal5_0, WAERS cuky5, EINDT date10, MENGE quantum13_3, "
                "MEINS unit3\n"
                "BAPI2017_GM_HEAD_01: PSTNG_DATE date10, DOC_DATE date10, REF_DOC_NO char16, BILL_OF_LADING char16, "
                "GR_GI_SLIP_NO char10, PR_UNAME char12, HEADER_TXT char25, VER_GR_GI_SLIP char1, "
                "VER_GR_GI_SLIPX char1, EXT_WMS char1, REF_DOC_NO_LONG char35, BILL_OF_LADING_LONG char35, "
                "BAR_CODE char40\n"
                "BAPI2017_GM_CODE: GM_CODE char2\n"
                "ZBAPI2017_GM_ITEM_CREATE: "
                "MATERIAL char18, PLANT char4, STGE_LOC char4, BATCH char10, MOVE_TYPE char3, STCK_TYPE char1, "
                "SPEC_STOCK char1, VENDOR char10, CUSTOMER char10, SALES_ORD char10, S_ORD_ITEM numeric6, "
                "SCHED_LINE numeric4, VAL_TYPE char10, ENTRY_QNT quantum13_3, ENTRY_UOM unit3, "
                "ENTRY_UOM_ISO char3, PO_PR_QNT quantum13_3, ORDERPR_UN unit3, ORDERPR_UN_ISO char3, "
                "PO_NUMBER char10, PO_ITEM numeric5, SHIPPING char2, COMP_SHIP char2, NO_MORE_GR char1, "
                "ITEM_TEXT char50, GR_RCPT char12, UNLOAD_PT char25, COSTCENTER char10, ORDERID char12, "
                "ORDER_ITNO numeric4, CALC_MOTIVE char2, ASSET_NO char12, SUB_NUMBER char4, RESERV_NO numeric10, "
                "RES_ITEM numeric4, RES_TYPE char1, WITHDRAWN char1, MOVE_MAT char18, MOVE_PLANT char4, "
                "MOVE_STLOC char4, MOVE_BATCH char10, MOVE_VAL_TYPE char10, MVT_IND char1, MOVE_REAS numeric4, "
                "RL_EST_KEY char8, REF_DATE date10, COST_OBJ char12, PROFIT_SEGM_NO numeric10, "
                "PROFIT_CTR char10, WBS_ELEM char24, NETWORK char12, ACTIVITY char4, PART_ACCT char10, "
                "AMOUNT_LC decimal23_4, AMOUNT_SV decimal23_4, REF_DOC_YR numeric4, REF_DOC char10, "
                "REF_DOC_IT numeric4, EXPIRYDATE date10, PROD_DATE date10, FUND char10, FUNDS_CTR char16, "
                "CMMT_ITEM char14, VAL_SALES_ORD char10, VAL_S_ORD_ITEM numeric6, VAL_WBS_ELEM char24, "
                "GL_ACCOUNT char10, IND_PROPOSE_QUANX char1, XSTOB char1, EAN_UPC char18, "
                "DELIV_NUMB_TO_SEARCH char10, DELIV_ITEM_TO_SEARCH numeric6, "
                "SERIALNO_AUTO_NUMBERASSIGNMENT char1, VENDRBATCH char15, STGE_TYPE char3, STGE_BIN char10, "
                "SU_PL_STCK_1 decimal3_0, ST_UN_QTYY_1 quantum13_3, ST_UN_QTYY_1_ISO char3, UNITTYPE_1 char3, "
                "SU_PL_STCK_2 decimal3_0, ST_UN_QTYY_2 quantum13_3, ST_UN_QTYY_2_ISO char3, UNITTYPE_2 char3, "
                "STGE_TYPE_PC char3, STGE_BIN_PC char10, NO_PST_CHGNT char1, GR_NUMBER char10, "
                "STGE_TYPE_ST char3, STGE_BIN_ST char10, MATDOC_TR_CANCEL char10, MATITEM_TR_CANCEL numeric4, "
                "MATYEAR_TR_CANCEL numeric4, NO_TRANSFER_REQ char1, CO_BUSPROC char12, ACTTYPE char6, "
                "SUPPL_VEND char10, MATERIAL_EXTERNAL char40, MATERIAL_GUID char32, MATERIAL_VERSION char10, "
                "MOVE_MAT_EXTERNAL char40, MOVE_MAT_GUID char32, MOVE_MAT_VERSION char10, FUNC_AREA char4, "
                "TR_PART_BA char4, PAR_COMPCO char4, DELIV_NUMB char10, DELIV_ITEM numeric6, NB_SLIPS numeric3, "
                "NB_SLIPSX char1, GR_RCPTX char1, UNLOAD_PTX char1, SPEC_MVMT char1, GRANT_NBR char20, "
                "CMMT_ITEM_LONG char24, FUNC_AREA_LONG char16, LINE_ID numeric6, PARENT_ID numeric6, "
                "LINE_DEPTH numeric2, QUANTITY quantum13_3, BASE_UOM unit3, LONGNUM char40, "
                "BUDGET_PERIOD char10, EARMARKED_NUMBER char10, EARMARKED_ITEM numeric3, STK_SEGMENT char16, "
                "MOVE_SEGMENT char16, MATERIAL_LONG char40, MOVE_MAT_LONG char40, STK_SEG_LONG char40, "
                "MOV_SEG_LONG char40, CREATE_DELIVERY char1, WAREHOUSE_EWM char4, STGE_BIN_EWM char18, "
                "EWM_DIFF_ANA char1, NET_PRICE decimal28_9, CURRENCY cuky5, PRICE_UNIT decimal5_0\n"
                "ZMMS_MVT: HEAD BAPI2017_GM_HEAD_01, ITEM ZBAPI2017_GM_ITEM_CREATE[], TRX BAPI2017_GM_CODE\n"
                "ZMM_GET_DOCS: IT_ID ZMMS_ID[]?\n"
                "ZMM_GET_DOCSResponse: ET_ID ZMMS_ID[], ET_RETURN BAPIRET2[]\n"
                "ZMM_GET_MATERIAL: IT_MATNR_TAB char40[]?, I_DATUM date10, I_TIME time, I_WERKS char4\n"
                "ZMM_GET_MATERIALResponse: ET_MAT ZMMS_MAT_LIST[]\n"
                "ZMM_GET_BMR: I_EKORG char4\n"
                "ZMM_GET_BMRResponse: ET_BMR ZMMS_BMR[]\n"
                "ZMM_AKTIV: I_AKTIV int?\n"
                "ZMM_AKTIVResponse: E_AKTIV int\n"
                "ZMM_MVTS: IT_DATA ZMMS_MVT[]?\n"
                "ZMM_MVTSResponse: ET_ID ZMMS_ID[], ET_RETURN BAPIRET2[]\n"),
        true);
    // The loop relies on the naming of the records above: ZMM_AKTIV takes the record ZMM_AKTIV as
    // request and ZMM_AKTIVResponse as response. A new operation needs both records in the type
    // text as well as its name in this list.
    for (const char* op : {"ZMM_GET_DOCS", "ZMM_GET_MATERIAL", "ZMM_GET_BMR", "ZMM_AKTIV", "ZMM_MVTS"}) {
        const QString n = QString::fromLatin1(op);
        Operation(I, n, n, n + QStringLiteral("Response"));
    }
    return I;
}

// Builds the interface that posts changes to a sales order. One request carries a single
// IV_SALES_ORDER and a table of changed items, so changes to two orders take two calls.
TSoapInterfaceReg MakeSoChange()
{
    TSoapInterfaceReg I;
    I.Name = QStringLiteral("ZSD_SO_CHANGE_SERV");
    I.Namespace = QString::fromLatin1(SAPRfcNamespace);
    I.Encoding = QStringLiteral("UTF-8");
    // With a single operation the action is written out in full, without a placeholder.
    I.SoapAction =
        QStringLiteral("urn:sap-com:document:sap:rfc:functions:ZSD_SO_CHANGE_SERV:ZSD_POST_SALES_ORD_CHANGESRequest");
    I.Style = TSoapStyle::DocumentWrapped;
    // SAP uses the name ZSD_POST_SALES_ORD_CHANGES both for the item record and for the request.
    // The request therefore gets the program name ZSD_POST_SALES_ORD_CHANGES_Request, with SAP's
    // name after the equals sign, which keeps the two records apart.
    soapregistry::AddTypes(
        I,
        QString::fromLatin1(Bapiret2) + Exceptions(QStringLiteral("ZSD_POST_SALES_ORD_CHANGES"))
            + QStringLiteral(
                "ZSD_POST_SALES_ORD_CHANGES: POSNR numeric6, ZZ_PRODUCTION_START date10, ZZ_PRODUCTION_END date10, "
                "ZZ_PRODUCTION_STATUS numeric3, ZZ_DELIVERY_DATE date10\n"
                "ZSD_POST_SALES_ORD_CHANGES_Request=ZSD_POST_SALES_ORD_CHANGES: ET_RETURN BAPIRET2[], "
                "IT_POST_DATA ZSD_POST_SALES_ORD_CHANGES[], IV_SALES_ORDER char10\n"
                "ZSD_POST_SALES_ORD_CHANGES_Response=ZSD_POST_SALES_ORD_CHANGESResponse: ET_RETURN BAPIRET2[], "
                "IT_POST_DATA ZSD_POST_SALES_ORD_CHANGES[]\n"),
        true);
    // These are the program names from the left of the equals signs. Passing the plain operation
    // name as the request would point to the item record instead.
    Operation(I, QStringLiteral("ZSD_POST_SALES_ORD_CHANGES"), QStringLiteral("ZSD_POST_SALES_ORD_CHANGES_Request"),
              QStringLiteral("ZSD_POST_SALES_ORD_CHANGES_Response"));
    // This is SAP's name of the exception record, the right side of what Exceptions builds, with a
    // dot and not an underscore. It has to change together with the prefix passed there.
    I.FaultClasses << QStringLiteral("ZSD_POST_SALES_ORD_CHANGES.Exception");
    return I;
}

// Builds the interface that reads the sales orders of a company code between two dates. Its type
// text is put together from a table of names, because the answer is one record made up of many
// tables.
TSoapInterfaceReg MakeGetSo()
{
    TSoapInterfaceReg I;
    I.Name = QStringLiteral("ZSD_GET_SO_SERV");
    I.Namespace = QString::fromLatin1(SAPRfcNamespace);
    I.Encoding = QStringLiteral("UTF-8");
    I.SoapAction = QStringLiteral("urn:sap-com:document:sap:rfc:functions:ZSD_GET_SO_SERV:ZSD_GET_SALES_ORDRequest");
    I.Style = TSoapStyle::DocumentWrapped;
    // The structures' fields follow the customer's SAP release: read as generic records.
    QString types = Exceptions(QStringLiteral("ZSD_GET_SALES_ORD"));
    // Each pair is a member of the answer and the structure of its rows. A structure may serve
    // several members: BAPICUCFGM stands under both CFGS_CUCFGS and CFGS_CUVKS, so the 27 members
    // need only 26 structures.
    const char* const Tables[][2] = {
        {"HEADERS", "BAPISDHD"},         {"ITEMS", "BAPISDIT"},          {"SCHEDULES", "BAPISDHEDU"},
        {"BUSINESS", "BAPISDBUSI"},      {"PARTNERS", "BAPISDPART"},     {"ADDRESS", "BAPISDCOAD"},
        {"STATUSHEADERS", "BAPISDHDST"}, {"STATUSITEMS", "BAPISDITST"},  {"CONDITIONS", "BAPISDCOND"},
        {"COND_HEAD", "BAPICONDHD"},     {"COND_ITEM", "BAPICONDIT"},    {"COND_QTY_SCALE", "BAPICONDQS"},
        {"COND_VAL_SCALE", "BAPICONDVS"}, {"CONTRACTS", "BAPISDCNTR"},   {"TEXTHEADERS", "BAPISDTEHD"},
        {"TEXTLINES", "BAPITEXTLI"},     {"FLOWS", "BAPISDFLOW"},        {"CFGS_CUREFS", "BAPICUREFM"},
        {"CFGS_CUCFGS", "BAPICUCFGM"},   {"CFGS_CUINS", "BAPICUINSM"},   {"CFGS_CUPRTS", "BAPICUPRTM"},
        {"CFGS_CUVALS", "BAPICUVALM"},   {"CFGS_CUBLBS", "BAPICUBLBM"},  {"CFGS_CUVKS", "BAPICUCFGM"},
        {"BILLINGPLANS", "BAPISDBPL"},   {"BILLINGDATES", "BAPISDBPLD"}, {"CREDITCARDS", "BAPICCARDM"}};
    QStringList members, structures;
    for (const auto& t : Tables) {
        // The first pair gives "HEADERS BAPISDHD[]".
        members << QString::fromLatin1(t[0]) + QLatin1Char(' ') + QString::fromLatin1(t[1]) + QStringLiteral("[]");
        // Keeps a structure used twice from being declared twice in the type text. The list also
        // preserves the order of the table.
        if (!structures.contains(QString::fromLatin1(t[1])))
            structures << QString::fromLatin1(t[1]);
    }
    for (const QString& s : structures)
        types += s + QStringLiteral(": *\n");
    // The structures are already in the text at this point, so the data record follows the records
    // it refers to. Joining puts commas only between members and leaves none at the end.
    types += QStringLiteral("ZSD_GET_SALES_ORD_DATA: ") + members.join(QStringLiteral(", ")) + QLatin1Char('\n');
    types += QStringLiteral("ZSD_GET_SALES_ORD: IV_BUKRS char4, IV_END date10, IV_START date10\n"
                            "ZSD_GET_SALES_ORDResponse: ES_SALES_ORD_DATA ZSD_GET_SALES_ORD_DATA\n");
    soapregistry::AddTypes(I, types, true);
    Operation(I, QStringLiteral("ZSD_GET_SALES_ORD"), QStringLiteral("ZSD_GET_SALES_ORD"),
              QStringLiteral("ZSD_GET_SALES_ORDResponse"));
    I.FaultClasses << QStringLiteral("ZSD_GET_SALES_ORD.Exception");
    return I;
}

}  // namespace

// The description is built on the first call and the same object is returned afterwards.
// Initialisation of a local static is thread-safe in C++, so simultaneous first calls build it
// once. The reference stays valid until static objects are destroyed at program exit, and callers
// can't alter the shared description through it.
const TSoapInterfaceReg& zmm_serv()
{
    static const TSoapInterfaceReg r = MakeZmmServ();
    return r;
}

// Built on its own first call, independently of the other two interfaces, so they can be requested
// in any order.
const TSoapInterfaceReg& ZSD_SO_CHANGE_SERV()
{
    static const TSoapInterfaceReg r = MakeSoChange();
    return r;
}

// The type text is assembled only once, on the first call; later calls cost no string building.
const TSoapInterfaceReg& ZSD_GET_SO_SERV()
{
    static const TSoapInterfaceReg r = MakeGetSo();
    return r;
}

}  // namespace sapregisztraciok
