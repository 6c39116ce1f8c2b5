-- Seed rows of the CRM property tests: three partners with contacts, the
-- categories and properties of the partner and contact tables with their
-- code lists, and a test-only trigger that refuses some value writes.
INSERT INTO partner (code, company, zip, city, street) VALUES
  (1, 'Alfa Nyomda', '1111', 'Budapest', 'Fő utca 1'), (2, 'Béta Kft.', '6720', 'Szeged', 'Tisza 2'), (3, '', NULL, NULL, NULL);
INSERT INTO nev (kod, partner, nev) VALUES (1, 2, 'Zsolt'), (2, 1, 'Anna'), (3, 1, 'Béla');

INSERT INTO crm_extprops_kategoria (kod, nev, tabla, sorrend) VALUES
  (1, 'Általános', 'partner', 1), (2, 'Kereskedelem', 'partner', 2), (3, 'Kapcsolat', 'nev', 1);
SELECT setval('crm_extprops_kategoria_kod_seq', 10);

INSERT INTO crm_extprops_props (kod, nev, tipus, leiras, kotelezo, kateg_kod, sorrend) VALUES
  (1, 'Megjegyzés', 'str', 'Rövid szöveg', false, 1, 1),
  (2, 'Leírás', 'memo', NULL, false, 1, 2),
  (3, 'Törzsvevő', 'bool', NULL, false, 1, 3),
  (4, 'Régió', 'lista1', NULL, false, 2, 1),
  (5, 'Szolgáltatások', 'lista2', NULL, false, 2, 2),
  (6, 'Méret', 'lista1_r', NULL, false, 2, 3),
  (7, 'Érdeklődés', 'lista2_r', NULL, false, 3, 1),
  (8, 'Egyéb', 'lista2', NULL, false, 1, 4),
  (9, 'Hibás cél', 'lista2', NULL, false, 2, 4);
SELECT setval('crm_extprops_props_kod_seq', 20);

INSERT INTO crm_extprops_kodnev (kod, prop_kod, nev, sorrend) VALUES
  (1, 4, 'Észak', 2), (2, 4, 'Dél', 1),
  (3, 5, 'Ofszet', 1), (4, 5, 'Digitális', 2), (5, 5, 'Kötészet', 3),
  (6, 6, 'Nagy', 1), (7, 6, 'Kicsi', 2),
  (8, 7, 'Nyomtatás', 2), (9, 7, 'Csomagolás', 1);
SELECT setval('crm_extprops_kodnev_kod_seq', 20);


-- Test only: a value moved to property 9 or naming entry 666 is refused, as
-- a broken server would.
CREATE FUNCTION teszt_crm_hiba() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.prop_kod = 9 OR NEW.ertek_lookup = 666 THEN
    RAISE EXCEPTION 'teszt hiba';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER teszt_crm_hiba BEFORE INSERT OR UPDATE ON crm_extprops_adat
  FOR EACH ROW EXECUTE FUNCTION teszt_crm_hiba();
