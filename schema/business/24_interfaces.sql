-- Interfaces to customers' business systems.
SET client_min_messages = warning;

-- Family 1: the orders of the customer's web shop, one row per order,
-- found by the calculation id the pre-job bag carries as its article number.
CREATE TABLE tk_w2prendeles (
    or_autocalcid       varchar(50) PRIMARY KEY,
    or_ordernumber      varchar(100),
    or_paymethod        varchar(100),
    or_sample           boolean NOT NULL DEFAULT false,
    or_qty              numeric(15,2),
    or_proddim_x        numeric(12,2),
    or_proddim_y        numeric(12,2),
    or_proddim_z        numeric(12,2),
    or_delmethod        varchar(100),
    or_billtolastname   varchar(100),
    or_billtofirstname  varchar(100),
    or_billtocompname   varchar(200),
    or_billtocompvat    varchar(50),
    or_billtopostal     varchar(20),
    or_billtocity       varchar(100),
    or_billtostreetnum  varchar(200),
    or_billtophone      varchar(50),
    or_shiptolastname   varchar(100),
    or_shiptofirstname  varchar(100),
    or_shiptocompname   varchar(200),
    or_shiptocompvat    varchar(50),
    or_shiptopostal     varchar(20),
    or_shiptocity       varchar(100),
    or_shiptostreetnum  varchar(200),
    or_shiptophone      varchar(50)
);

-- Installation VQNX: the customer engine's article groups (a tree by the
-- parent's jel, -1 at the top) as the article picker shows them.
CREATE TABLE vqnx_cikkcsoport (
    jel     varchar(20) PRIMARY KEY,
    nev     varchar(200),
    parent  varchar(20) NOT NULL DEFAULT '-1'
);

-- The engine's articles the suite has used (the 488 family's article
-- master), one row per article number.
CREATE TABLE vqnx_cikktorzs (
    vqnxct_cikkszam   varchar(50) PRIMARY KEY,
    vqnxct_nev        varchar(250),
    vqnxct_x_aktiv    boolean NOT NULL DEFAULT true,
    vqnxct_fazis      varchar(10),
    vqnxct_fazis_nev  varchar(100)
);

-- Product categories of the article numbers the VQNX edition gives: the
-- prefix, the last serial used, the engine's classification and ledger
-- numbers for finished (ck_) and semi-finished (ck_F_) articles.
CREATE TABLE vqnxkateg (
    vqnxk_kod          serial PRIMARY KEY,
    vqnxk_tipus        integer NOT NULL DEFAULT 0,
    vqnxk_jel          varchar(10) NOT NULL,
    vqnxk_nev          varchar(100),
    vqnxk_termek       integer NOT NULL DEFAULT 0,
    ck_cikkcs          varchar(20),
    ck_cikkcs2         varchar(20),
    ck_cikkcs3         varchar(20),
    ck_cikkcs4         varchar(20),
    ck_szallfksz       varchar(10),
    ck_vevofksz        varchar(10),
    ck_expfksz         varchar(10),
    ck_impfksz         varchar(10),
    ck_euexpfksz       varchar(10),
    ck_euimpfksz       varchar(10),
    ck_termkonyv       varchar(20),
    ck_F_szallfksz     varchar(10),
    ck_F_vevofksz      varchar(10),
    ck_F_expfksz       varchar(10),
    ck_F_impfksz       varchar(10),
    ck_F_euexpfksz     varchar(10),
    ck_F_euimpfksz     varchar(10),
    ck_F_termkonyv     varchar(20)
);

-- The customer's SAP link: one row per call, with both envelopes whole and
-- the outcome; the call's unique id finds the row again.
CREATE TABLE kvsap_naplo (
    kod             serial PRIMARY KEY,
    idopont         timestamp NOT NULL DEFAULT current_timestamp,
    felh_kod        integer,
    egyedi_id       text NOT NULL UNIQUE,
    info            text,
    eljaras         text,
    iface_azo       text,
    iface_fn        text,
    soap_url        text,
    soap_before     text,
    soap_after      text,
    sikeres         boolean,
    sap_hiba        boolean,
    hibauzenet      text,
    feldolgozatlan  text
);
CREATE INDEX ix_kvsap_naplo_idopont ON kvsap_naplo (idopont);

-- The local copy of SAP's material master, one row per material number,
-- with the history of the changes taken over.
CREATE TABLE kvsap_cikkek (
    MATNR      varchar(40) PRIMARY KEY,
    MTART      varchar(4),
    MAKTX      varchar(40),
    MATKL      varchar(9),
    GEWEI      varchar(3),
    BKLAS      varchar(4),
    VPRSV      varchar(1),
    MEINS      varchar(3),
    BRGEW      numeric(13,3),
    NTGEW      numeric(13,3),
    VOLUM      numeric(13,3),
    frissitve  timestamp,
    naplo      text
);

-- Stock vouchers posted to SAP: a voucher head with a row "feladva" is no
-- longer changed.
CREATE TABLE kvsapkeszlet_feladas (
    kod        serial PRIMARY KEY,
    bizfo_kod  integer NOT NULL,
    allapot    varchar(20),
    idopont    timestamp NOT NULL DEFAULT current_timestamp
);
CREATE INDEX ix_kvsapkeszlet_feladas_bizfo ON kvsapkeszlet_feladas (bizfo_kod);

-- The IFS ERP's postings of proforma invoices, one row per proforma: every
-- request and answer with its time, one history line per posting, and the
-- last posting's result.
CREATE TABLE IFSfeladva (
    pszamfo_kod         integer PRIMARY KEY,
    feladasdatum        timestamp,
    requ_XML            text,
    resp_XML            text,
    resp_ResultHist     text,
    resp_Result         varchar(100),
    resp_INVOICE_ID     varchar(100),
    resp_SERIES_ID      varchar(100),
    resp_INVOICE_NO     varchar(100),
    resp_ERROR_TEXT     text,
    resp_ERROR_DETAILS  text,
    resp_Feladva        varchar(20)
);
