-- Invoicing and accounting links.
SET client_min_messages = warning;

-- Invoicing: currencies with their exchange rates.
CREATE TABLE dev (
    dev       varchar(5) PRIMARY KEY,
    nev       varchar(50),
    arfolyam  double precision NOT NULL DEFAULT 1
);

-- Invoicing: outgoing invoice heads.
CREATE SEQUENCE szamfo_kod_seq;
CREATE TABLE szamfo (
    kod               integer PRIMARY KEY DEFAULT nextval('szamfo_kod_seq'),
    szamlaszam        varchar(30),
    szam              integer,
    tipus             integer NOT NULL DEFAULT 0,
    partner           integer,
    nev               varchar(200),
    cegkod            integer,
    userkod           integer,
    kelt              date,
    teljesites        date,
    fizetes           date,
    szamviteli_datum  date,
    fizmod            integer,
    dev               varchar(5),
    arfolyam          numeric(18,6) NOT NULL DEFAULT 1,
    netto             numeric(18,2),
    afa               numeric(18,2),
    fizetett          numeric(18,2),
    -- net, VAT and paid amount in the invoice currency
    dnetto            numeric(18,2),
    dafa              numeric(18,2),
    dfizetett         numeric(18,2),
    -- the date of the last payment (null when none)
    fizetettd         date,
    -- the HUF net by item type: ordinary, product fee, advance
    normal            numeric(18,2),
    termekdij         numeric(18,2),
    eloleg            numeric(18,2),
    -- an advance invoice: the part of it deducted on later invoices
    felhasznalteloleg numeric(18,2),
    adoszam           varchar(30),
    csoportadoszam    varchar(30),
    -- the partner's country type when the invoice was made
    orszagtipus       integer NOT NULL DEFAULT 0,
    isz               varchar(10),
    varos             varchar(100),
    cim               varchar(200),
    -- the own bank account printed on the invoice
    bank              varchar(100),
    iban              varchar(50),
    -- the invoice template the head was made from
    szotar            integer,
    megjegyzes        text,
    -- the remark and the closing text printed on the invoice
    memo              text,
    zaro              text,
    szekhely          varchar(200),
    cg                varchar(100),
    swift             varchar(11),
    iso_orszagkod     varchar(2),
    -- the buyer's own bank (installations that print it)
    partnerbanknev    varchar(50),
    partnerbankszam   varchar(50),
    -- the invoice belongs to a web-shop order
    tirvalesk         boolean NOT NULL DEFAULT false,
    allapot           integer,
    kapcsoltszamla    varchar(30),
    eszamla           boolean NOT NULL DEFAULT false,
    storno            boolean NOT NULL DEFAULT false,
    stornozott        boolean NOT NULL DEFAULT false,
    -- a complaint about the invoice: when and by whom it was flagged
    problemas         boolean NOT NULL DEFAULT false,
    problemaido       timestamp,
    problemauser      integer,
    -- the head's ledger code and category (the list's data page)
    kontir            varchar(30),
    kateg             smallint,
    x_ins_user        integer,
    x_ins_date        timestamp DEFAULT current_timestamp,
    x_del_user        integer,
    x_del_date        timestamp,
    x_aktiv           boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE szamfo_kod_seq OWNED BY szamfo.kod;
-- the invoice list's start: a company's invoices of a period
CREATE INDEX ix_szamfo_ceg_kelt ON szamfo (cegkod, kelt);

-- Invoicing: invoice lines.
CREATE SEQUENCE szamal_id_seq;
CREATE TABLE szamal (
    id             integer PRIMARY KEY DEFAULT nextval('szamal_id_seq'),
    kod            integer,
    tipus          integer NOT NULL DEFAULT 0,
    taska          varchar(30),
    taskateg_kod   integer,
    nev            text,
    vtsz           varchar(20),
    me             varchar(10),
    db             numeric(18,4) NOT NULL DEFAULT 0,
    -- the quantity shown on the invoice
    jodb           numeric(18,4),
    netto          numeric(18,6),
    -- discount and surcharge in per cent of the undiscounted value
    eng            numeric(7,2) NOT NULL DEFAULT 0,
    felar          numeric(7,2) NOT NULL DEFAULT 0,
    afa            numeric(7,2),
    -- the exemption code of a zero-rate line
    nav_adomentes_id varchar(20),
    -- adattipus 1 with tipus 3: adat is the number of the deducted advance
    adattipus      integer NOT NULL DEFAULT 0,
    adat           varchar(50),
    jel            varchar(10),
    -- the serial-number range of a marked line
    szamtol        bigint,
    szamig         bigint,
    -- the item category and its name (installations that keep them)
    kateg          smallint,
    kategnev       varchar(100),
    -- the article number of a line not of a job bag
    szamal_cikkszam varchar(50),
    kontir         varchar(30),
    khkod          varchar(30)
);
ALTER SEQUENCE szamal_id_seq OWNED BY szamal.id;
CREATE INDEX ix_szamal_kod ON szamal (kod);
CREATE INDEX ix_szamal_taska ON szamal (taska);

-- Invoicing: the invoice lines of job bags (taska is the job bag's szam).
CREATE SEQUENCE szamla_kod_seq;
CREATE TABLE szamla (
    kod       integer PRIMARY KEY DEFAULT nextval('szamla_kod_seq'),
    taska     integer,
    -- the invoice name of the line ("Számlázandó:" of the job and quote list)
    nev       varchar(200),
    db        numeric(15,2),
    netto     numeric(15,4),
    arfolyam  numeric(15,4),
    afa       numeric(7,2),
    dev       varchar(10),
    -- the user who recorded the line
    rogzitette varchar(100),
    -- tariff number, product-fee category and weight of a line taken from
    -- a job bag's article
    vtsz      varchar(20),
    termekdij integer,
    kg        numeric(15,2),
    -- unit, internal note and job category of the line
    me        varchar(10),
    belso     text,
    kateg     integer
);
ALTER SEQUENCE szamla_kod_seq OWNED BY szamla.kod;
CREATE INDEX ix_szamla_taska ON szamla (taska);

-- Invoicing: the firms of the installation as sellers.
CREATE SEQUENCE cegadat_kod_seq;
CREATE TABLE cegadat (
    kod             integer PRIMARY KEY DEFAULT nextval('cegadat_kod_seq'),
    alapertelmezett boolean NOT NULL DEFAULT false,
    nev             varchar(200),
    isz             varchar(10),
    varos           varchar(100),
    adoszam         varchar(20),
    euadoszam       varchar(20),
    utcanev         varchar(100),
    utcajelleg      varchar(30),
    hazszam         varchar(20),
    epulet          varchar(20),
    lepcsohaz       varchar(20),
    emelet          varchar(20),
    ajto            varchar(20),
    kisadozo        boolean NOT NULL DEFAULT false,
    -- the company as a delivery note names its issuer (installation 5005)
    cimsor1         varchar(200),
    cimsor2         varchar(200),
    tel             varchar(50)
);
ALTER SEQUENCE cegadat_kod_seq OWNED BY cegadat.kod;

-- Invoicing: the parameter row of numbering (the first row counts). jel is
-- the number mark (21/); szamla the general counter, szamla1 ... szamla9 the
-- counters of the series (companies, document kinds), pszamla the proforma
-- counter; be, ki and be2 ... ki9 the cash-desk receipt and payment counters
-- of the companies. Counters are read and advanced under this row's lock
-- inside the saving transaction.
CREATE TABLE szadm (
    jel             varchar(10),
    -- the invoice texts: closing text, three start and end pairs, the
    -- e-mail's start and end, the remark of a proforma
    zaro            text,
    f1start         text,
    f1end           text,
    f2start         text,
    f2end           text,
    f3start         text,
    f3end           text,
    emailstart      text,
    emailend        text,
    proforma        text,
    def_fizmod      integer NOT NULL DEFAULT 1,
    szamlapld       integer NOT NULL DEFAULT 2,
    kpszamlapld     integer NOT NULL DEFAULT 2,
    stszamlapld     integer NOT NULL DEFAULT 2,
    pszamlapld      integer NOT NULL DEFAULT 1,
    felszolitocrmbe boolean NOT NULL DEFAULT false,
    szamlaterulet   integer,
    kamat           numeric(7,2),
    szamla          integer NOT NULL DEFAULT 1,
    pszamla         integer NOT NULL DEFAULT 1,
    szamla1         integer NOT NULL DEFAULT 1,
    szamla2         integer NOT NULL DEFAULT 1,
    szamla3         integer NOT NULL DEFAULT 1,
    szamla4         integer NOT NULL DEFAULT 1,
    szamla5         integer NOT NULL DEFAULT 1,
    szamla6         integer NOT NULL DEFAULT 1,
    szamla7         integer NOT NULL DEFAULT 1,
    szamla8         integer NOT NULL DEFAULT 1,
    szamla9         integer NOT NULL DEFAULT 1,
    be              integer NOT NULL DEFAULT 1,
    ki              integer NOT NULL DEFAULT 1,
    be2             integer NOT NULL DEFAULT 1,
    ki2             integer NOT NULL DEFAULT 1,
    be3             integer NOT NULL DEFAULT 1,
    ki3             integer NOT NULL DEFAULT 1,
    be4             integer NOT NULL DEFAULT 1,
    ki4             integer NOT NULL DEFAULT 1,
    be5             integer NOT NULL DEFAULT 1,
    ki5             integer NOT NULL DEFAULT 1,
    be6             integer NOT NULL DEFAULT 1,
    ki6             integer NOT NULL DEFAULT 1,
    be7             integer NOT NULL DEFAULT 1,
    ki7             integer NOT NULL DEFAULT 1,
    be8             integer NOT NULL DEFAULT 1,
    ki8             integer NOT NULL DEFAULT 1,
    be9             integer NOT NULL DEFAULT 1,
    ki9             integer NOT NULL DEFAULT 1
);

-- A saved number is unique within its company.
CREATE UNIQUE INDEX ux_szamfo_szamlaszam ON szamfo (cegkod, szamlaszam);

-- Invoicing: proforma heads and lines, shaped as the outgoing ones.
CREATE SEQUENCE pszamfo_kod_seq;
CREATE TABLE pszamfo (LIKE szamfo INCLUDING DEFAULTS INCLUDING CONSTRAINTS);
ALTER TABLE pszamfo ALTER COLUMN kod SET DEFAULT nextval('pszamfo_kod_seq');
ALTER TABLE pszamfo ADD PRIMARY KEY (kod);
ALTER SEQUENCE pszamfo_kod_seq OWNED BY pszamfo.kod;
CREATE UNIQUE INDEX ux_pszamfo_szamlaszam ON pszamfo (cegkod, szamlaszam);
CREATE SEQUENCE pszamal_id_seq;
CREATE TABLE pszamal (LIKE szamal INCLUDING DEFAULTS INCLUDING CONSTRAINTS);
ALTER TABLE pszamal ALTER COLUMN id SET DEFAULT nextval('pszamal_id_seq');
ALTER TABLE pszamal ADD PRIMARY KEY (id);
ALTER SEQUENCE pszamal_id_seq OWNED BY pszamal.id;
CREATE INDEX ix_pszamal_kod ON pszamal (kod);

-- Payments of outgoing invoices: dertek in the invoice currency as entered,
-- ertek in HUF derived from it.
CREATE SEQUENCE fizetes_id_seq;
CREATE TABLE fizetes (
    id        integer PRIMARY KEY DEFAULT nextval('fizetes_id_seq'),
    kod       integer NOT NULL,
    ertek     numeric(18,2) NOT NULL DEFAULT 0,
    dertek    numeric(18,2) NOT NULL DEFAULT 0,
    datum     date,
    bankdatum date,
    userkod   integer,
    megjegyzes varchar(200),
    -- the voucher or bank statement number; a bank (true) or cash payment
    szam      varchar(50),
    banki     boolean NOT NULL DEFAULT true,
    memo      text,
    -- incoming invoices' transfers: the bank voucher number and the account
    bankszam  varchar(50),
    bank      varchar(50),
    x_ins_date timestamp DEFAULT clock_timestamp()
);
ALTER SEQUENCE fizetes_id_seq OWNED BY fizetes.id;
CREATE INDEX ix_fizetes_kod ON fizetes (kod);

-- The invoice image of a saved invoice, one per invoice key.
CREATE TABLE szamfopdf (
    kod  integer PRIMARY KEY,
    pdf  bytea
);

-- The follow-up steps of a saved invoice, queued in its saving transaction
-- and done after the commit: a step not done stays here with its error.
CREATE TABLE szamla_utomunka (
    kod         serial PRIMARY KEY,
    tipus       varchar(30) NOT NULL,
    szamfo_kod  integer NOT NULL,
    sorrend     integer NOT NULL DEFAULT 0,
    letrehozva  timestamp DEFAULT clock_timestamp(),
    kesz        timestamp,
    hiba        text,
    adat        text,              -- the step's own data (the reporting reason, the chosen copies)
    userkod     integer,           -- who queued it and where: a retry runs only there
    munkaallomas varchar(100),
    UNIQUE (szamfo_kod, tipus)
);
CREATE INDEX ix_szamla_utomunka_nyitott ON szamla_utomunka (kod) WHERE kesz IS NULL;

-- Incoming invoices: the header.
CREATE SEQUENCE bszamfo_kod_seq;
CREATE TABLE bszamfo (
    kod      integer PRIMARY KEY DEFAULT nextval('bszamfo_kod_seq'),
    partner  integer,
    szamlaszam varchar(50),
    cegkod   integer,
    nev      varchar(200),
    adoszam  varchar(30),
    tipus    integer NOT NULL DEFAULT 0,
    kelt     date,
    teljesites date,
    iktszam  varchar(30),
    fizetes  date,
    fizmod   integer,
    dev      varchar(5),
    arfolyam numeric(18,6) NOT NULL DEFAULT 1,
    netto    numeric(18,2),
    afa      numeric(18,2),
    fizetett numeric(18,2),
    dnetto   numeric(18,2),
    dafa     numeric(18,2),
    dfizetett numeric(18,2),
    fizetettd date,
    normal   numeric(18,2),
    termekdij numeric(18,2),
    eloleg   numeric(18,2),
    storno   boolean NOT NULL DEFAULT false,
    stornozott boolean NOT NULL DEFAULT false,
    -- payment approval: 0 Új ... 40 Átutalva, 50 Fizetve; the user responsible
    allapot  integer NOT NULL DEFAULT 0,
    felelos  integer,
    -- the invoice's own number (the title of its attached files)
    szam     varchar(30),
    -- the user who recorded it
    userkod  integer,
    megjegyzes text,
    szamviteli_datum date,
    felhasznalteloleg numeric(18,2),
    -- the supplier's address on the invoice
    isz      varchar(10),
    varos    varchar(100),
    utca     varchar(200),
    -- the closing remark of the invoice
    zaro     text,
    -- the head's ledger code, cost centre and topic (the list's data page)
    khkod    varchar(20),
    ktghely  varchar(30),
    tema     varchar(30)
);
ALTER SEQUENCE bszamfo_kod_seq OWNED BY bszamfo.kod;
CREATE INDEX ix_bszamfo_partner ON bszamfo (partner);
CREATE SEQUENCE bfizetes_id_seq;
CREATE TABLE bfizetes (LIKE fizetes INCLUDING DEFAULTS INCLUDING CONSTRAINTS);
ALTER TABLE bfizetes ALTER COLUMN id SET DEFAULT nextval('bfizetes_id_seq');
ALTER TABLE bfizetes ADD PRIMARY KEY (id);
ALTER SEQUENCE bfizetes_id_seq OWNED BY bfizetes.id;
CREATE INDEX ix_bfizetes_kod ON bfizetes (kod);

-- Customs tariff numbers with their VAT code.
CREATE TABLE vtsz (
    kod    varchar(20) PRIMARY KEY,
    nev    varchar(200),
    afa    numeric(7,2),
    -- the legal title of the posting export's invoice lines
    jogcim varchar(50)
);

-- Payment modes of invoices.
CREATE TABLE fizmod (
    kod  integer PRIMARY KEY,
    nev  varchar(50),
    -- days to pay
    nap  integer NOT NULL DEFAULT 0
);

-- Invoice heads as the outside invoicing of installations 325 and 485 lists
-- them (szamla_fej_id: szamfo.kod).
CREATE TABLE nm_szamla_fej (
    szamla_fej_id      integer PRIMARY KEY,
    szamla_tipus       integer,
    szamla_statusz_id  integer,
    szamla_tipus_id    integer
);

-- Invoice lines of job bags: customs tariff number, product-fee code and
-- weight of the line (the overrun copies' line).
ALTER TABLE szamla ADD COLUMN IF NOT EXISTS vtsz varchar(20);
ALTER TABLE szamla ADD COLUMN IF NOT EXISTS termekdij integer;
ALTER TABLE szamla ADD COLUMN IF NOT EXISTS kg numeric(15,2);

-- ---- Registers of the invoice editor: the tariff-code register's columns,
-- ---- the extra item master and the Revolution article numbers.

-- The tariff-code register: description, ledger and VAT codes of each
-- accounting link, the exemption kind of a 0 % line.
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS vtsz_leiras varchar(500);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kontir varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kontir2 varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS afakod varchar(10);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS eloleg boolean NOT NULL DEFAULT false;
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kontirszam varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kontirszam_2 varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kontirszam_3 varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS ntax_afakod varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS ntax_afakod_2 varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS ntax_afakod_3 varchar(20);
-- four values separated by ";": domestic, EU, outside the EU, domestic private person
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS vtsz_ntax_afatip_huf varchar(200);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS vtsz_ntax_kontir_huf varchar(400);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS vtsz_ntax_afatip_dev varchar(200);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS vtsz_ntax_kontir_dev varchar(400);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kulcs_kontir varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kulcs_afa_kontir varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kulcs_afa_kod integer;
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS konyv_kontir varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS konyv_afa_kontir varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS konyv_afa_kod integer;
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS nav_adomentes_id varchar(10);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS revo_cikkszam varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_kontir_hu varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_kontir_eu varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_kontir_egyeb varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_afakod_hu varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_afakod_eu varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_afakod_egyeb varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_be_kontir_hu varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_be_kontir_eu varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_be_kontir_egyeb varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_be_afakod_hu varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_be_afakod_eu varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kd_be_afakod_egyeb varchar(20);

-- The extra item master of one customer installation: named articles with
-- their article and tariff numbers; rows are marked deleted, never removed.
CREATE TABLE IF NOT EXISTS borvinta_szamla_cikktorzs (
    kod         serial PRIMARY KEY,
    nev         varchar(250) NOT NULL,
    cikkszam    varchar(50) NOT NULL,
    vtsz        varchar(20) NOT NULL,
    x_aktiv     boolean NOT NULL DEFAULT true,
    x_ins_date  timestamp NOT NULL DEFAULT now(),
    x_ins_user  integer,
    x_mod_date  timestamp,
    x_mod_user  integer,
    x_del_date  timestamp,
    x_del_user  integer
);

-- Article numbers of the Revolution system that tariff codes point to.
CREATE TABLE IF NOT EXISTS revo_cikkszamok (
    cikkszam  varchar(50) PRIMARY KEY
);

-- Invoice-line templates of the invoice editor: a name with its tariff
-- code, unit price and unit.
CREATE TABLE tempszamal (
    kod     serial PRIMARY KEY,
    szoveg  varchar(250) NOT NULL,
    vtsz    varchar(20),
    ear     numeric(18,6),
    me      varchar(10)
);

-- Invoice output: the e-invoice columns of the heads and of the invoice PDF,
-- the seller's phone, web and reporting switch, the EDI partner data and the
-- record of EDI sendings.
ALTER TABLE cegadat ADD COLUMN IF NOT EXISTS tel varchar(50);
ALTER TABLE cegadat ADD COLUMN IF NOT EXISTS web varchar(100);
ALTER TABLE cegadat ADD COLUMN IF NOT EXISTS nav_online_feladas boolean NOT NULL DEFAULT false;
ALTER TABLE szamfo ADD COLUMN IF NOT EXISTS eszamla_url text;
ALTER TABLE pszamfo ADD COLUMN IF NOT EXISTS eszamla_url text;
ALTER TABLE szamfopdf ADD COLUMN IF NOT EXISTS eszamla_url text;
ALTER TABLE szamfopdf ADD COLUMN IF NOT EXISTS feltoltes_ideje timestamp;
ALTER TABLE szamfopdf ADD COLUMN IF NOT EXISTS letoltes_ideje timestamp;
ALTER TABLE szamfopdf ADD COLUMN IF NOT EXISTS letolto_felh varchar(100);
ALTER TABLE szamfopdf ADD COLUMN IF NOT EXISTS letolto_ip varchar(60);
-- set before an e-invoice upload leaves, cleared when its outcome is known
ALTER TABLE szamfopdf ADD COLUMN IF NOT EXISTS feltoltes_kezdete timestamp;
ALTER TABLE partner ADD COLUMN IF NOT EXISTS eszamlatipus integer NOT NULL DEFAULT 0;
ALTER TABLE partner ADD COLUMN IF NOT EXISTS par_edi_glnkod varchar(20);
ALTER TABLE partner ADD COLUMN IF NOT EXISTS par_edi_szamlaglnkod varchar(100);
-- the invoicing GLN, a mode and a reference, comma-separated
ALTER TABLE partner ALTER COLUMN par_edi_szamlaglnkod TYPE varchar(100);
-- The revenue account of a product category by the buyer's country type:
-- domestic (and private person), EU, outside the EU.
ALTER TABLE taskateg ADD COLUMN IF NOT EXISTS konyv_kontir_belf varchar(50);
ALTER TABLE taskateg ADD COLUMN IF NOT EXISTS konyv_kontir_koz varchar(50);
ALTER TABLE taskateg ADD COLUMN IF NOT EXISTS konyv_kontir_kozkiv varchar(50);
ALTER TABLE partcimek ADD COLUMN IF NOT EXISTS partc_edi_glnkod varchar(20);
ALTER TABLE partcimek ADD COLUMN IF NOT EXISTS partc_edi_ideszamlaz boolean NOT NULL DEFAULT false;
-- A delivery note's GLN code is the one column "szallf_EDI_GLNkod" (dispatch);
-- a lower-case twin left by an earlier schema gives its values to it and goes.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()
               AND table_name = 'szallito' AND column_name = 'szallf_edi_glnkod') THEN
        UPDATE szallito SET "szallf_EDI_GLNkod" = szallf_edi_glnkod
        WHERE coalesce("szallf_EDI_GLNkod", '') = '' AND coalesce(szallf_edi_glnkod, '') <> '';
        ALTER TABLE szallito DROP COLUMN szallf_edi_glnkod;
    END IF;
END $$;
-- The printed invoice: the item categories' VAT accounts of the postings on
-- copies (domestic, EU, outside the EU; their revenue accounts are above) and
-- the issuing user's identity card.
ALTER TABLE taskateg ADD COLUMN IF NOT EXISTS konyv_afa_belf integer NOT NULL DEFAULT 0;
ALTER TABLE taskateg ADD COLUMN IF NOT EXISTS konyv_afa_koz integer NOT NULL DEFAULT 0;
ALTER TABLE taskateg ADD COLUMN IF NOT EXISTS konyv_afa_kozkiv integer NOT NULL DEFAULT 0;
ALTER TABLE felhasznalo ADD COLUMN IF NOT EXISTS szigszam varchar(30);

-- The delivery notes an invoice was made from.
CREATE TABLE IF NOT EXISTS szamlaszallit (
    szamla_kod   integer NOT NULL,
    szallito_kod integer NOT NULL,
    PRIMARY KEY (szamla_kod, szallito_kod)
);

CREATE TABLE IF NOT EXISTS edifeladva (
    szamfo_kod      integer PRIMARY KEY,
    feladasdatum    timestamp,
    requ_editext    text,
    resp_editext    text,
    resp_resulthist text,
    resp_result     varchar(40),
    resp_trans_id   varchar(100),
    resp_error_text text,
    resp_feladva    varchar(10)
);

-- The own bank accounts of the invoicing companies (nev: the account number).
CREATE TABLE IF NOT EXISTS bank (
    kod      serial PRIMARY KEY,
    nev      varchar(30),
    banknev  varchar(50),
    dev      varchar(3),
    ebank    boolean NOT NULL DEFAULT false,
    feladas  varchar(200),
    iban     varchar(34),
    swift    varchar(11),
    cegkod   integer,
    cegnev   varchar(50)
);

-- ---- Invoicing job bags: the job bag's invoicing columns, its packaging
-- ---- product-fee lines and the links of imported delivery notes.

-- How a job bag is invoiced: the invoicing unit's name, the quoted amounts'
-- currencies, the planned unit price (the new material and total are the
-- job bag's calculated fields).
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tas_szamlame varchar(10);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tas_kimuvdev varchar(10);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tas_kianyagdev varchar(10);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tas_kialvdev varchar(10);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tas_kiegyebdev varchar(10);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tervear numeric(15,4);
-- The label's product fee (category, rate, weight) and the note on the
-- job bag's other income.
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tas_tdface integer;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tas_tdfacear numeric(15,2);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tas_tdkg numeric(15,3);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS memo2 text;
-- The product-fee category's item category.
ALTER TABLE termekdij ADD COLUMN IF NOT EXISTS kateg integer;
-- The waiting line's product-fee rate.
ALTER TABLE szamla ADD COLUMN IF NOT EXISTS tdar numeric(15,4);

-- The packaging lines of a job bag liable to the product fee (CSK codes:
-- kind, material, financial code, recycled), grams per copy and fee per kg.
CREATE TABLE IF NOT EXISTS taskacsk (
    tcsk_kod              serial PRIMARY KEY,
    tcsk_taska            integer NOT NULL,
    tcsk_nev              varchar(200),
    tcsk_jelleg           varchar(10),
    tcsk_anyag            varchar(10),
    tcsk_penzugy          varchar(10),
    tcsk_ujra             varchar(10),
    tcsk_gramm            numeric(15,3) NOT NULL DEFAULT 0,
    tcsk_dij              numeric(15,2) NOT NULL DEFAULT 0,
    tcsk_tdnyilatkozatkod integer,
    tcsk_x_aktiv          boolean NOT NULL DEFAULT true,
    tcsk_x_ins_user       integer,
    tcsk_x_del_user       integer,
    tcsk_x_del_date       timestamp
);
CREATE INDEX IF NOT EXISTS ix_taskacsk_taska ON taskacsk (tcsk_taska);

-- The invoice made of a partner's imported delivery note; one live link
-- per delivery note.
CREATE TABLE IF NOT EXISTS nerivok_szallito_szamla (
    kod               serial PRIMARY KEY,
    user_kod          integer,
    tervix_szamla_kod integer NOT NULL,
    vurn_szallito_id  integer NOT NULL,
    x_aktiv           boolean NOT NULL DEFAULT true
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_nerivok_szallito_szamla_elo
    ON nerivok_szallito_szamla (vurn_szallito_id) WHERE x_aktiv;

-- The partial invoices planned for a job bag (taska: taska.szam): copies,
-- share of the quantity to invoice in percent, the shares of the costs and
-- of the amount to invoice, the unit price when written.
CREATE TABLE IF NOT EXISTS reszszamla (
    kod         serial PRIMARY KEY,
    taska       integer NOT NULL,
    kelt        date,
    "user"      integer,
    db          integer,
    szazalek    double precision,
    netto       double precision,
    muv         double precision,
    anyag       double precision,
    alv         double precision,
    szamlazando double precision,
    ear         double precision,
    megjegyzes  varchar(50)
);
CREATE INDEX IF NOT EXISTS ix_reszszamla_taska ON reszszamla (taska);

-- The proof's web-to-print flag, listed with the proofs to invoice.
ALTER TABLE proofok ADD COLUMN IF NOT EXISTS wlt boolean NOT NULL DEFAULT false;

-- The stamp articles an invoice can carry besides job bags.
CREATE TABLE IF NOT EXISTS belyegzo (
    kod   varchar(30) PRIMARY KEY,
    nev   varchar(200),
    vtsz  varchar(20),
    kateg smallint,
    ear   double precision
);

-- What the delivery notes and subcontractor deliveries of a job bag list:
-- the received quantity of a line, the note's creation time, the quantity
-- asked of a subcontractor line and whether it is finished goods.
ALTER TABLE szallital ADD COLUMN IF NOT EXISTS visszadb numeric(15,2);
ALTER TABLE szallito ADD COLUMN IF NOT EXISTS letrehozva timestamp DEFAULT current_timestamp;
ALTER TABLE beszallital ADD COLUMN IF NOT EXISTS igenyelt numeric(15,2);
ALTER TABLE beszallital ADD COLUMN IF NOT EXISTS igenyeltme varchar(20);
ALTER TABLE beszallital ADD COLUMN IF NOT EXISTS keszaru boolean NOT NULL DEFAULT false;
-- Cash-desk vouchers: be 1 for money received, 0 for money paid out; ertek
-- in whole forints after the cash rounding; szam "B"/"K" and the counter.
CREATE SEQUENCE penztar_kod_seq;
CREATE TABLE penztar (
    kod       integer PRIMARY KEY DEFAULT nextval('penztar_kod_seq'),
    datum     timestamp,
    szam      varchar(20),
    partner   integer,
    be        integer NOT NULL DEFAULT 1,
    ertek     bigint NOT NULL DEFAULT 0,
    melleklet varchar(200),
    alairo    varchar(100),
    cegkod    integer,
    UNIQUE (cegkod, szam)
);
ALTER SEQUENCE penztar_kod_seq OWNED BY penztar.kod;
-- when the voucher was written (the cash-desk export shows it)
ALTER TABLE penztar ADD COLUMN IF NOT EXISTS letrehozva timestamp DEFAULT now();
CREATE SEQUENCE penztaral_id_seq;
CREATE TABLE penztaral (
    id      integer PRIMARY KEY DEFAULT nextval('penztaral_id_seq'),
    kod     integer NOT NULL REFERENCES penztar (kod) ON DELETE CASCADE,
    szoveg  varchar(200),
    ertek   bigint NOT NULL DEFAULT 0
);
ALTER SEQUENCE penztaral_id_seq OWNED BY penztaral.id;
CREATE INDEX ix_penztaral_kod ON penztaral (kod);

-- Incoming invoice lines as the accounting posting reads them: the tariff
-- code, the ledger code and the cost centre of the line.
ALTER TABLE bszamal ADD COLUMN IF NOT EXISTS vtsz varchar(20);
ALTER TABLE bszamal ADD COLUMN IF NOT EXISTS khkod varchar(20);
ALTER TABLE bszamal ADD COLUMN IF NOT EXISTS ktghely varchar(30);
-- the item's topic and CsK code (the re-coding of a saved incoming item)
ALTER TABLE bszamal ADD COLUMN IF NOT EXISTS tema varchar(30);
ALTER TABLE bszamal ADD COLUMN IF NOT EXISTS cskkod varchar(30);

-- The accounting package's interface tables (installation family 1): rows
-- are only appended, as "feladando", for the package to take over.
CREATE TABLE octx_partnerek (
    _kod            serial PRIMARY KEY,
    _allapot        varchar(20),
    partnerkod      integer,
    partnernev      varchar(200),
    orszag          varchar(100),
    irsz            varchar(10),
    varos           varchar(100),
    utca            varchar(200),
    adoszam         varchar(30),
    euadoszam       varchar(30),
    partkatkod      varchar(30),
    partnertipus    varchar(30),
    telszam         varchar(50),
    email           varchar(200),
    bankszamlaszam  varchar(100),
    delstatus       integer
);
CREATE TABLE octx_kiszmla (
    _kod          serial PRIMARY KEY,
    _allapot      varchar(20),
    kiszamlaid    integer,
    partnerkod    integer,
    bizonylatszam varchar(40),
    folytipuskod  varchar(20),
    bizdatum      date,
    teljdatum     date,
    fizhat        date,
    fizmodid      varchar(5),
    dnem          varchar(5),
    arfolyam      numeric(18,6),
    biztipuskod   varchar(10),
    megj          text,
    bizstatus     integer,
    stornobkod    varchar(40),
    padoszam      varchar(30),
    peuadoszam    varchar(30)
);
CREATE TABLE octx_kiszmlit (
    _kod        serial PRIMARY KEY,
    _fej_kod    integer,
    _allapot    varchar(20),
    kiszamlaid  integer,
    tetelszam   integer,
    jogcimkod   varchar(20),
    cikknev     varchar(200),
    menny       numeric(15,4),
    egysar      numeric(18,4),
    afakod      varchar(10),
    koltseghely varchar(30),
    megj        text,
    me          varchar(20)
);
CREATE TABLE octx_beszmla (
    _kod          serial PRIMARY KEY,
    _allapot      varchar(20),
    beszamlaid    integer,
    partnerkod    integer,
    bizonylatszam varchar(40),
    idegenbizszam varchar(50),
    folytipuskod  varchar(20),
    bizdatum      date,
    teljdatum     date,
    fizhat        date,
    fizmodid      varchar(5),
    dnem          varchar(5),
    arfolyam      numeric(18,6),
    biztipuskod   varchar(10),
    megj          text,
    bizstatus     integer,
    stornobkod    varchar(40),
    padoszam      varchar(30),
    peuadoszam    varchar(30)
);
CREATE TABLE octx_beszmlit (
    _kod        serial PRIMARY KEY,
    _fej_kod    integer,
    _allapot    varchar(20),
    beszamlaid  integer,
    tetelszam   integer,
    jogcimkod   varchar(20),
    menny       numeric(15,4),
    egysar      numeric(18,4),
    afakod      varchar(10),
    koltseghely varchar(30),
    cikknev     varchar(200),
    megj        text,
    me          varchar(20)
);

-- One posting of an invoice to an accounting target: cel OCTX (interface
-- tables) or TXT (tab-separated export), irany KI outgoing, BE incoming.
-- Written in the posting's transaction, so an invoice is posted once.
CREATE TABLE szamla_feladas (
    cel      varchar(10) NOT NULL,
    irany    varchar(2) NOT NULL,
    kod      integer NOT NULL,
    feladva  timestamp NOT NULL DEFAULT clock_timestamp(),
    userkod  integer,
    PRIMARY KEY (cel, irany, kod)
);

-- The tax-accounting package's postings, one row per invoice: outgoing
-- invoices in ntax_feladas, incoming ones in ntax_feladas_be; Statusz is
-- "Feladva" or "HIBA!", StatuszHist one line per attempt.
CREATE TABLE ntax_feladas (
    szamla_kod        integer PRIMARY KEY,
    feladas_tiltott   boolean NOT NULL DEFAULT false,
    storno_szamla_kod integer,
    irany_bejovo      boolean NOT NULL DEFAULT false,
    statusz           varchar(20),
    feladva           date,
    statuszhist       text
);
CREATE TABLE ntax_feladas_be (LIKE ntax_feladas INCLUDING DEFAULTS INCLUDING CONSTRAINTS);
ALTER TABLE ntax_feladas_be ADD PRIMARY KEY (szamla_kod);

-- The stock and counter accounts of an article group's movement kind and
-- its cost type, for the tax-accounting posting of stock-voucher lines.
ALTER TABLE keszletszamla ADD COLUMN IF NOT EXISTS kszla varchar(30);
ALTER TABLE keszletszamla ADD COLUMN IF NOT EXISTS eszla varchar(30);
ALTER TABLE keszletszamla ADD COLUMN IF NOT EXISTS knem varchar(30);
