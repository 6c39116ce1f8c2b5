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
    arfolyam          numeric(15,4),
    netto             numeric(15,2),
    afa               numeric(15,2),
    fizetett          numeric(15,2),
    -- net, VAT and paid amount in the invoice currency
    dnetto            numeric(15,2),
    dafa              numeric(15,2),
    dfizetett         numeric(15,2),
    -- the date of the last payment (null when none)
    fizetettd         date,
    -- the HUF net by item type: ordinary, product fee, advance
    normal            numeric(15,2),
    termekdij         numeric(15,2),
    eloleg            numeric(15,2),
    -- an advance invoice: the part of it deducted on later invoices
    felhasznalteloleg numeric(15,2),
    adoszam           varchar(20),
    megjegyzes        text,
    allapot           integer,
    kapcsoltszamla    integer,
    eszamla           boolean NOT NULL DEFAULT false,
    storno            boolean NOT NULL DEFAULT false,
    stornozott        boolean NOT NULL DEFAULT false,
    x_ins_user        integer,
    x_ins_date        timestamp DEFAULT current_timestamp,
    x_del_user        integer,
    x_del_date        timestamp,
    x_aktiv           boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE szamfo_kod_seq OWNED BY szamfo.kod;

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
    db             numeric(15,2) NOT NULL DEFAULT 0,
    -- the quantity shown on the invoice
    jodb           numeric(15,2),
    netto          numeric(15,2),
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
    rogzitette varchar(100)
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
    kisadozo        boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE cegadat_kod_seq OWNED BY cegadat.kod;

-- Invoicing: numbering administration; jel is the year sign of the
-- current numbering (21/), the first row counts.
CREATE TABLE szadm (
    jel       varchar(10)
);

-- Incoming invoices: the header, as far as the partner register reads it.
CREATE SEQUENCE bszamfo_kod_seq;
CREATE TABLE bszamfo (
    kod      integer PRIMARY KEY DEFAULT nextval('bszamfo_kod_seq'),
    partner  integer,
    szamlaszam varchar(50),
    kelt     date,
    iktszam  varchar(30),
    fizetes  date,
    arfolyam numeric(15,4) NOT NULL DEFAULT 1,
    -- the invoice's own number (the title of its attached files)
    szam     varchar(30)
);
ALTER SEQUENCE bszamfo_kod_seq OWNED BY bszamfo.kod;
CREATE INDEX ix_bszamfo_partner ON bszamfo (partner);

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

-- Proforma heads and lines as the lists of a finished-goods order read them
-- (a proforma line's text names the item number and the order number;
-- pszamal.kod is the head's key). Made only when the invoicing tables above
-- do not hold them already; the columns the lists read are added either way.
CREATE SEQUENCE IF NOT EXISTS pszamfo_kod_seq;
CREATE TABLE IF NOT EXISTS pszamfo (
    kod  integer PRIMARY KEY DEFAULT nextval('pszamfo_kod_seq')
);
ALTER TABLE pszamfo
    ADD COLUMN IF NOT EXISTS szamlaszam     varchar(30),
    ADD COLUMN IF NOT EXISTS kelt           date,
    ADD COLUMN IF NOT EXISTS teljesites     date,
    ADD COLUMN IF NOT EXISTS fizetes        date,
    ADD COLUMN IF NOT EXISTS nev            varchar(200),
    ADD COLUMN IF NOT EXISTS netto          numeric(15,2),
    ADD COLUMN IF NOT EXISTS afa            numeric(15,2),
    ADD COLUMN IF NOT EXISTS fizetett       numeric(15,2),
    ADD COLUMN IF NOT EXISTS dev            varchar(5),
    ADD COLUMN IF NOT EXISTS arfolyam       numeric(15,4),
    ADD COLUMN IF NOT EXISTS dnetto         numeric(15,2),
    ADD COLUMN IF NOT EXISTS dafa           numeric(15,2),
    ADD COLUMN IF NOT EXISTS dfizetett      numeric(15,2),
    ADD COLUMN IF NOT EXISTS kapcsoltszamla varchar(30),
    ADD COLUMN IF NOT EXISTS storno         boolean NOT NULL DEFAULT false;
CREATE SEQUENCE IF NOT EXISTS pszamal_id_seq;
CREATE TABLE IF NOT EXISTS pszamal (
    id   integer PRIMARY KEY DEFAULT nextval('pszamal_id_seq'),
    kod  integer NOT NULL
);
ALTER TABLE pszamal ADD COLUMN IF NOT EXISTS nev text;
CREATE INDEX IF NOT EXISTS ix_pszamal_kod ON pszamal (kod);
