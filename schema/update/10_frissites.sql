-- Published builds and download receipts of the self-update engine.

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'su_tervixpro_updater') THEN
        CREATE ROLE su_tervixpro_updater LOGIN;
    END IF;
END
$$;

CREATE TABLE frissites (
    kod            serial PRIMARY KEY,
    modul          text NOT NULL,
    nyomdakod      integer NOT NULL DEFAULT 0,
    svnverzio      text NOT NULL,
    szamitogep_nev text,
    kotelezo       boolean NOT NULL DEFAULT false,
    betaverzio     boolean NOT NULL DEFAULT false,
    megjegyzes     text,
    fajl           oid,
    kiterjesztes   text NOT NULL,
    md5hash        text NOT NULL,
    -- Ed25519 signature of the file made with the maker's key, Base64.
    alairas        text,
    feltoltve      timestamp NOT NULL DEFAULT now()
);
CREATE INDEX frissites_modul_idx ON frissites (modul, kod DESC);

CREATE TABLE letoltesek (
    kod          serial PRIMARY KEY,
    frissiteskod integer NOT NULL REFERENCES frissites (kod),
    nyomdakod    integer NOT NULL DEFAULT 0,
    klienshash   varchar(50),
    kliensip     varchar(200),
    kliensgepnev text,
    kliensuser   text,
    letoltve     timestamp NOT NULL DEFAULT now()
);

-- The updater reads builds and writes receipts, nothing else. Large objects
-- get SELECT for the updater when they are published.
REVOKE ALL ON frissites, letoltesek FROM PUBLIC;
GRANT SELECT ON frissites TO su_tervixpro_updater;
GRANT INSERT ON letoltesek TO su_tervixpro_updater;
GRANT USAGE ON SEQUENCE letoltesek_kod_seq TO su_tervixpro_updater;
