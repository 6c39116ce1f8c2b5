-- Online invoice data reporting: the transactions, their status history,
-- the technical users' keys and the client log.
SET client_min_messages = warning;

-- One row per reporting attempt or per decision not to report.
CREATE SEQUENCE nav_trans_kod_seq;
CREATE TABLE nav_trans (
    kod                      integer PRIMARY KEY DEFAULT nextval('nav_trans_kod_seq'),
    nyomda_kod               integer,
    ceg_kod                  integer,
    user_kod                 integer,
    supplieradoszam          varchar(20),
    szamfo_kod               integer,
    szamlaszam               varchar(30),
    kuldottxml               text,
    statusz                  varchar(30),
    x_ins_user               integer,
    x_ins_date               timestamp DEFAULT now(),
    x_mod_user               integer,
    x_mod_date               timestamp DEFAULT now(),
    utolso_lekerdezes_ideje  timestamp DEFAULT now(),
    feladando                boolean,
    feladas_indoka           text,
    teszt_feladas            boolean NOT NULL DEFAULT false,
    kuldesideje              timestamp DEFAULT now(),
    transaction_id           varchar(30),
    verzio                   varchar(5),
    muvelet                  varchar(10),
    kapcsoltszamla           varchar(30),
    nav_statusz              varchar(30),
    uzenet                   text,
    megjegyzes               text
);
-- The overview's pages read an invoice's attempts from the index alone,
-- the transaction list's order by the attempt's time among them.
CREATE INDEX nav_trans_szamfo ON nav_trans (szamfo_kod)
    INCLUDE (statusz, feladando, teszt_feladas, transaction_id, x_ins_date);
CREATE INDEX nav_trans_statusz ON nav_trans (statusz) WHERE feladando;
CREATE INDEX nav_trans_tranzakcio ON nav_trans (ceg_kod, transaction_id);
-- At most one open reporting attempt per invoice and test flag; a row in a
-- final status no longer counts, so a retry inserts a new attempt.
CREATE UNIQUE INDEX nav_trans_egy_nyitott ON nav_trans (szamfo_kod, teszt_feladas)
    WHERE feladando AND statusz IN ('bekuldendo', 'bekuldve', 'befogadva');

-- The status steps of one attempt.
CREATE SEQUENCE nav_trans_hist_kod_seq;
CREATE TABLE nav_trans_hist (
    kod           integer PRIMARY KEY DEFAULT nextval('nav_trans_hist_kod_seq'),
    trans_kod     integer NOT NULL REFERENCES nav_trans (kod),
    x_ins_user    integer,
    x_ins_date    timestamp DEFAULT now(),
    statusz       varchar(30),
    statuszindok  text,
    kuldesideje   timestamp DEFAULT now(),
    valaszideje   timestamp DEFAULT now(),
    kuldottxml    text,
    valaszxml     text,
    verzio        varchar(5),
    nav_statusz   varchar(30),
    uzenet        text,
    megjegyzes    text
);
CREATE INDEX nav_trans_hist_trans ON nav_trans_hist (trans_kod);

-- The technical users' keys per company (primary) and user; the values
-- are stored protected ("ENC1:").
CREATE TABLE nav_keys (
    ceg_kod          integer NOT NULL,
    user_kod         integer NOT NULL DEFAULT 0,
    elsodleges       boolean,
    techlogin        varchar(200),
    techpassword     varchar(200),
    techalairokulcs  varchar(200),
    techcserekulcs   varchar(200)
);
CREATE INDEX nav_keys_ceg ON nav_keys (ceg_kod, user_kod);

-- One row per submission attempt and per tax-number check.
CREATE SEQUENCE nav_kliens_log_kod_seq;
CREATE TABLE nav_kliens_log (
    kod         integer PRIMARY KEY DEFAULT nextval('nav_kliens_log_kod_seq'),
    x_ins_user  integer,
    x_ins_date  timestamp DEFAULT now(),
    szamla_kod  integer,
    egyedi_kod  varchar(100),
    naplo       text,
    hibak       text,
    sikeres     boolean
);
