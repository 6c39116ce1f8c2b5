-- Published builds and download receipts of the self-update engine.

-- The updater logs in with its client certificate only (see pg_hba.conf
-- beside this file): it has no password and no powers of its own.
DO $$
DECLARE
    r record;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'su_tervixpro_updater') THEN
        CREATE ROLE su_tervixpro_updater LOGIN;
    END IF;
    ALTER ROLE su_tervixpro_updater LOGIN PASSWORD NULL NOSUPERUSER NOCREATEDB NOCREATEROLE
        NOREPLICATION NOBYPASSRLS;
    -- Rights come only from the grants below, never through another role.
    FOR r IN SELECT g.rolname FROM pg_auth_members m
             JOIN pg_roles g ON g.oid = m.roleid
             JOIN pg_roles u ON u.oid = m.member
             WHERE u.rolname = 'su_tervixpro_updater' LOOP
        EXECUTE format('REVOKE %I FROM su_tervixpro_updater', r.rolname);
    END LOOP;
    -- Only the updater (and the administrators) may connect to this database.
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO su_tervixpro_updater', current_database());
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
    -- Ed25519 signature made with the maker's key over the module, the
    -- version text, the customer code and the file's digest, Base64
    -- (platform/crypto/signing.h gives the signed bytes).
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

-- The updater reads builds and writes receipts, nothing else: exactly one
-- SELECT right on frissites and one INSERT right on letoltesek, which is
-- what the engine's rights check counts. Large objects get SELECT for the
-- updater when they are published.
REVOKE ALL ON frissites, letoltesek FROM PUBLIC;
REVOKE ALL ON frissites, letoltesek FROM su_tervixpro_updater;
REVOKE ALL ON SEQUENCE frissites_kod_seq, letoltesek_kod_seq FROM PUBLIC;
GRANT SELECT ON frissites TO su_tervixpro_updater;
GRANT INSERT ON letoltesek TO su_tervixpro_updater;
GRANT USAGE ON SEQUENCE letoltesek_kod_seq TO su_tervixpro_updater;
