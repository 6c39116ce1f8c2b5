-- Seeder of the partner tests and the register benchmark: n partners with
-- Hungarian names (accents included), two contacts, one address and one
-- outgoing invoice each (every 7th a storno), a quote for every 5th; every
-- 10th partner is deleted. The same n gives the same rows.
CREATE OR REPLACE FUNCTION tvx_partner_seed(n integer) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    nevek text[] := ARRAY['Kiss', 'Kovács', 'Szabó', 'Tóth', 'Nagy', 'Horváth', 'Varga', 'Ábrahám', 'Éder',
                          'Öreg', 'Ürge', 'Csizmadia', 'Zsigmond', 'Lakatos', 'Molnár', 'Balogh', 'Cserép',
                          'Dózsa', 'Gál', 'Őri', 'Úti', 'Szűcs', 'Kis', 'Kisvárda'];
    formak text[] := ARRAY['Nyomda Kft.', 'és Társa Bt.', 'Papír Zrt.', 'Csomagolás Kft.', 'Print Kft.'];
    eleje integer;
BEGIN
    eleje := coalesce((SELECT max(code) FROM partner), 0);
    INSERT INTO partner (code, company, zip, city, street, adoszam, orszagtipus, x_aktiv)
    SELECT eleje + i,
           nevek[1 + ((i::bigint * 7919) % array_length(nevek, 1))::int] || ' ' || formak[1 + ((i::bigint * 104729) % array_length(formak, 1))::int]
               || ' ' || lpad(((i * 2654435761::bigint) % 1000000)::text, 6, '0'),
           lpad((1000 + (i::bigint * 37) % 9000)::text, 4, '0'), 'Város ' || (i % 50), 'Fő utca ' || (i % 200),
           lpad(((i * 48271::bigint) % 100000000)::text, 8, '0') || '-2-41', 0, i % 10 = 0
      FROM generate_series(1, n) AS i;
    PERFORM setval('partner_code_seq', eleje + n);
    INSERT INTO nev (partner, nev, email, alapertelmezett)
    SELECT eleje + i, 'Kapcsolat ' || i || '/' || k, 'k' || i || '_' || k || '@pelda.hu', k = 1
      FROM generate_series(1, n) AS i, generate_series(1, 2) AS k;
    INSERT INTO partcimek (partner, ceg, isz, varos, utca, alapertelmezett)
    SELECT eleje + i, 'Telephely ' || i, '1117', 'Budapest', 'Raktár utca ' || i, true
      FROM generate_series(1, n) AS i;
    INSERT INTO szamfo (partner, storno)
    SELECT eleje + i, i % 7 = 0 FROM generate_series(1, n) AS i;
    INSERT INTO ajanlat (partner)
    SELECT eleje + i FROM generate_series(1, n) AS i WHERE i % 5 = 0;
END
$$;
