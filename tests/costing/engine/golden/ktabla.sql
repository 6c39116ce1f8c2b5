-- Hard-cover materials of job 9700 (1000 copies of 210 x 297, turn-in 3, joint 7, spine 20),
-- worked by hand with no job spoilage (D = F = 0) and make-ready settings 0 except b(10) = 10:
-- 9701 endpaper 700 x 1000 "H", 120 g, 400 a kg: kiad = trunc(700 / 430) x trunc(1000 / 307) = 3,
--      db = up(1000 x 2 / 3) = 667, W = 0.7 x 1.0 x 0.12 = 0.084, total = 400 x 667 x 0.084 = 22411.2,
--      weight 667 x 0.084 = 56.028
-- 9702, 9703 cover board 700 x 1000 "H", 1200 g, 100 a kg: a = ceil(210 + 3 - 7) = 206, h = 303,
--      kiad = trunc(986 / 303) x trunc(686 / 206) = 3 x 3 = 9, db = up(2000 / 9) = 223,
--      W = 0.84, total = 100 x 223 x 0.84 = 18732, weight 223 x 9 x 1.2 x 0.303 x 0.206 = 150.3275112,
--      thickness + 5 each
-- 9704 ribbon: L = max(220, sqrt(210^2 + 297^2) + 20) = 383.74, db = nearest(1000 / 1000 x 383.74) = 384,
--      total 384 x 2 = 768
-- 9705 other with kiad 0: db = 1000 x 1 = 1000, total 3000
-- 9706 case 500 x 50: db = up(0.5 x up(1000 x 110 / 100 / 50)) = up(0.5 x 22) = 11, total 1100
-- 9707 fixed quantity and pieces: db 77 and kiad 5 kept, total 77 x 400 x 0.084 = 2587.2
-- MAnyag = 22411.2 + 2 x 18732 + 768 + 3000 + 1100 + 2587.2 = 67330.4
insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, kantni, nyitas, gerinc)
values (9700, 1, -1, 'keménytábla', 1000, 210, 297, 3, 7, 20);
insert into ktabla (kod, munka, tipus, meretx, merety, szalirany, suly, ar) values
  (9701, 9700, 1, 700, 1000, 'H', 120, 400),
  (9702, 9700, 2, 700, 1000, 'H', 1200, 100),
  (9703, 9700, 2, 700, 1000, 'H', 1200, 100),
  (9704, 9700, 5, 0, 0, 'H', 0, 2),
  (9705, 9700, 11, 0, 0, 'H', 0, 3),
  (9706, 9700, 10, 500, 50, 'H', 0, 100);
insert into ktabla (kod, munka, tipus, meretx, merety, szalirany, suly, ar, fixdb, db, fixkiad, kiad) values
  (9707, 9700, 1, 700, 1000, 'H', 120, 400, true, 77, true, 5);
-- Job 9710: the endpaper of a 100 x 100 sheet does not fit a 210 x 297 page.
insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety) values (9710, 1, -1, 'nem fér', 100, 210, 297);
insert into ktabla (kod, munka, tipus, meretx, merety, szalirany, suly, ar) values (9711, 9710, 1, 100, 100, 'H', 120, 400);
