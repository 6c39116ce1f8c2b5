-- Quotes and offer letters.
SET client_min_messages = warning;

-- Quotes: the signals a quote can carry (its state in the history window).
CREATE TABLE jelzo (
    szam     integer PRIMARY KEY,
    nev      varchar(100),
    lezaras  boolean NOT NULL DEFAULT false,
    -- the state's colour; -1 none
    szin     integer NOT NULL DEFAULT -1
);

-- Quotes: the quote record (one row per quote version).
CREATE SEQUENCE ajanlat_szam_seq;
CREATE TABLE ajanlat (
    szam        integer PRIMARY KEY DEFAULT nextval('ajanlat_szam_seq'),
    verzio      integer NOT NULL DEFAULT 1,
    mod         integer,
    rendszam    varchar(30),
    partner     integer,
    nev         integer,
    userkod     integer,
    projectkod  integer,
    ceg         integer,
    cim         text,
    kelt        timestamp DEFAULT current_timestamp,
    allapot     integer NOT NULL DEFAULT 0,
    pdf         text,
    rogzit      timestamp DEFAULT current_timestamp,
    -- simple mode: costed through one embedded part editor of egyszerutechmod
    egyszerumod      boolean NOT NULL DEFAULT false,
    egyszerutechmod  integer NOT NULL DEFAULT -1,
    -- product category (taskateg.kod); 0 or less: none
    kateg       integer NOT NULL DEFAULT 0,
    a_thermoarervenyes  timestamp,
    -- token of a request from the print-shop network; empty for ordinary quotes
    a_token     varchar(100),
    memo        text,
    aj_vip      boolean NOT NULL DEFAULT false,
    x_ins_user  integer,
    x_ins_date  timestamp DEFAULT current_timestamp,
    x_mod_user  integer,
    x_mod_date  timestamp
);
ALTER SEQUENCE ajanlat_szam_seq OWNED BY ajanlat.szam;
CREATE INDEX ix_ajanlat_partner ON ajanlat (partner);

-- The outgoing XML queue of the portal link: documents waiting to be posted.
CREATE SEQUENCE qw_xmldirektkuldes_kod_seq;
CREATE TABLE qw_xmldirektkuldes (
    kod        integer PRIMARY KEY DEFAULT nextval('qw_xmldirektkuldes_kod_seq'),
    url        text,
    xmldata    text,
    objazo     varchar(100),
    x_ins_date timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE qw_xmldirektkuldes_kod_seq OWNED BY qw_xmldirektkuldes.kod;
