// Draws the pictures shipped in the program folder: the toolbar strip of the
// job-order page (nine 24 x 24 images side by side), the logo and the cover
// picture in data/img/6, and the program logo of the documents in data/dati.
// Built and run by scripts/immagini.sh; the pictures are kept in the
// repository, so the build does not need this program.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

// Background colour for the toolbar and the square logo; the images are filled with it first, so
// antialiased edges and the logo's rounded corners blend into it.
const QColor SFONDO(239, 239, 239);  // the face of buttons and windows

// ----- toolbar -------------------------------------------------------------

void casa(QPainter& p) {
  // Draws in its own 24 x 24 cell coordinates, as every toolbar picture does. The wall's top at
  // 11.5 sits just under the roof's base at 12, so no gap shows between them. The door and window
  // are drawn without a pen.
  p.setPen(QPen(QColor(120, 40, 30), 1));
  QPainterPath tetto;
  tetto.moveTo(2, 12);
  tetto.lineTo(12, 3);
  tetto.lineTo(22, 12);
  tetto.closeSubpath();
  QLinearGradient gt(0, 3, 0, 12);
  gt.setColorAt(0, QColor(222, 80, 60));
  gt.setColorAt(1, QColor(170, 45, 35));
  p.setBrush(gt);
  p.drawPath(tetto);
  p.setPen(QPen(QColor(140, 110, 70), 1));
  QLinearGradient gm(0, 11, 0, 22);
  gm.setColorAt(0, QColor(250, 236, 200));
  gm.setColorAt(1, QColor(228, 205, 160));
  p.setBrush(gm);
  p.drawRect(QRectF(5, 11.5, 14, 10));
  p.setBrush(QColor(130, 82, 40));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(10, 15, 4.5, 6.5));
  p.setBrush(QColor(120, 180, 230));
  p.drawRect(QRectF(15.5, 13.5, 2.5, 2.5));
}

// The body's cut corner runs from (18, 3) to (21, 6). The label's ruled lines start at y = 15 and
// step 2 while below 20, which gives three lines, at 15, 17 and 19.
void dischetto(QPainter& p) {
  QPainterPath corpo;
  corpo.moveTo(3, 3);
  corpo.lineTo(18, 3);
  corpo.lineTo(21, 6);
  corpo.lineTo(21, 21);
  corpo.lineTo(3, 21);
  corpo.closeSubpath();
  QLinearGradient g(0, 3, 0, 21);
  g.setColorAt(0, QColor(70, 120, 200));
  g.setColorAt(1, QColor(30, 70, 150));
  p.setPen(QPen(QColor(20, 45, 100), 1));
  p.setBrush(g);
  p.drawPath(corpo);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(6, 12.5, 12, 8));
  p.setPen(QPen(QColor(170, 170, 190), 0.8));
  for (double y = 15; y < 20; y += 2) p.drawLine(QPointF(7.5, y), QPointF(16.5, y));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 200, 215));
  p.drawRect(QRectF(7, 3.5, 9, 6));
  p.setBrush(QColor(40, 60, 100));
  p.drawRect(QRectF(12.5, 4.5, 2, 4));
}

// save and restore wrap the translate and rotate, so the turned axes do not leak into whatever is
// drawn next in the cell. The local point (0, 8), the tip, lands near (21.7, 20.7) after the -45
// degree turn about (16, 15).
void matita(QPainter& p) {
  p.save();
  p.translate(16, 15);
  p.rotate(-45);
  p.setPen(QPen(QColor(90, 60, 10), 0.8));
  p.setBrush(QColor(250, 200, 40));
  p.drawRect(QRectF(-2.5, -8, 5, 11));
  p.setBrush(QColor(240, 140, 150));
  p.drawRect(QRectF(-2.5, -10, 5, 2));
  QPainterPath punta;
  punta.moveTo(-2.5, 3);
  punta.lineTo(2.5, 3);
  punta.lineTo(0, 8);
  punta.closeSubpath();
  p.setBrush(QColor(240, 215, 170));
  p.drawPath(punta);
  p.restore();
}

// The order matters: back with its tab, then the white sheet, then the front flap, which covers
// the sheet's lower part from y = 11.
void cartella(QPainter& p) {
  p.setPen(QPen(QColor(150, 105, 20), 1));
  QLinearGradient g(0, 5, 0, 20);
  g.setColorAt(0, QColor(240, 200, 90));
  g.setColorAt(1, QColor(215, 160, 40));
  p.setBrush(g);
  QPainterPath dietro;
  dietro.moveTo(2, 6);
  dietro.lineTo(8, 6);
  dietro.lineTo(10, 8);
  dietro.lineTo(20, 8);
  dietro.lineTo(20, 20);
  dietro.lineTo(2, 20);
  dietro.closeSubpath();
  p.drawPath(dietro);
  p.setBrush(QColor(255, 255, 255));
  p.setPen(QPen(QColor(160, 160, 160), 0.8));
  p.drawRect(QRectF(5, 4, 12, 10));
  QLinearGradient f(0, 11, 0, 20);
  f.setColorAt(0, QColor(255, 222, 120));
  f.setColorAt(1, QColor(235, 180, 50));
  p.setBrush(f);
  p.setPen(QPen(QColor(150, 105, 20), 1));
  QPainterPath davanti;
  davanti.moveTo(5, 11);
  davanti.lineTo(23, 11);
  davanti.lineTo(19.5, 20);
  davanti.lineTo(2, 20);
  davanti.closeSubpath();
  p.drawPath(davanti);
}

// The gradient's centre (10, 9) lies up and left of the disc's centre (12, 12), so the lighter
// colour sits towards the top left.
void elimina(QPainter& p) {
  QRadialGradient g(10, 9, 12);
  g.setColorAt(0, QColor(250, 110, 100));
  g.setColorAt(1, QColor(190, 30, 30));
  p.setPen(QPen(QColor(130, 20, 20), 1));
  p.setBrush(g);
  p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(16, 16));
  p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

// A sheet whose top left corner is at (x, y), with the top right corner cut off. The ruled lines
// start at y + 6 and step 2.5 while below y + 15, which gives four lines.
void foglio(QPainter& p, double x, double y) {
  QPainterPath f;
  f.moveTo(x, y);
  f.lineTo(x + 9, y);
  f.lineTo(x + 13, y + 4);
  f.lineTo(x + 13, y + 16);
  f.lineTo(x, y + 16);
  f.closeSubpath();
  p.setPen(QPen(QColor(110, 120, 140), 1));
  p.setBrush(Qt::white);
  p.drawPath(f);
  p.setPen(QPen(QColor(120, 160, 210), 1));
  for (double r = y + 6; r < y + 15; r += 2.5) p.drawLine(QPointF(x + 2.5, r), QPointF(x + 10.5, r));
}

// The second sheet is drawn after the first, so it covers it. The plus sign is centred on the
// green disc at (18.5, 18.5).
void duplica(QPainter& p) {
  foglio(p, 2.5, 2.5);
  foglio(p, 8.5, 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 150, 60));
  p.drawEllipse(QRectF(14, 14, 9, 9));
  p.setPen(QPen(Qt::white, 1.8));
  p.drawLine(QPointF(18.5, 15.8), QPointF(18.5, 21.2));
  p.drawLine(QPointF(15.8, 18.5), QPointF(21.2, 18.5));
}

// Paper tray first, body over it, then the output sheet (y 15.5 to 21.5), which overlaps the
// body's lower edge.
void stampante(QPainter& p) {
  p.setPen(QPen(QColor(110, 120, 140), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 2.5, 11, 8));
  QLinearGradient g(0, 9, 0, 18);
  g.setColorAt(0, QColor(200, 205, 215));
  g.setColorAt(1, QColor(140, 145, 160));
  p.setPen(QPen(QColor(70, 75, 90), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(110, 120, 140), 1));
  p.drawRect(QRectF(6.5, 15.5, 11, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 200, 80));
  p.drawEllipse(QRectF(17, 11.5, 2.5, 2.5));
}

// The lid, 19 wide, is drawn after the 17-wide box, so it overhangs the box on both sides.
void archivio(QPainter& p) {
  QLinearGradient g(0, 8, 0, 21);
  g.setColorAt(0, QColor(205, 160, 100));
  g.setColorAt(1, QColor(165, 115, 60));
  p.setPen(QPen(QColor(110, 70, 30), 1));
  p.setBrush(g);
  p.drawRect(QRectF(3.5, 9.5, 17, 11));
  p.setBrush(QColor(215, 175, 115));
  p.drawRect(QRectF(2.5, 5.5, 19, 4));
  p.setBrush(QColor(245, 235, 215));
  p.drawRoundedRect(QRectF(9, 12, 6, 3), 1, 1);
}

// The arrow's two head strokes meet the shaft's end at (21, 12).
void chiudi(QPainter& p) {
  p.setPen(QPen(QColor(90, 60, 30), 1));
  QLinearGradient g(0, 2, 0, 22);
  g.setColorAt(0, QColor(175, 120, 70));
  g.setColorAt(1, QColor(130, 85, 45));
  p.setBrush(g);
  p.drawRect(QRectF(3.5, 2.5, 10, 19));
  p.setBrush(QColor(240, 200, 80));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(10, 11, 2.2, 2.2));
  p.setPen(QPen(QColor(30, 130, 50), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(12, 12), QPointF(21, 12));
  p.drawLine(QPointF(17.5, 8.5), QPointF(21, 12));
  p.drawLine(QPointF(17.5, 15.5), QPointF(21, 12));
}

// A 216 x 24 strip. The array's order is the left-to-right order of the nine cells. For each cell
// i, translate moves the picture's origin to x = 24 * i and the clip keeps it inside its own cell.
// restore undoes the translate, the clip, the pen and the brush before the next cell.
QImage barraStrumenti() {
  QImage img(9 * 24, 24, QImage::Format_RGB32);
  img.fill(SFONDO);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The third picture is the pencil over the floppy. A lambda with no captures converts to the
  // plain function pointer the array holds.
  void (*disegni[9])(QPainter&) = {casa, dischetto, [](QPainter& q) {
                                     dischetto(q);
                                     matita(q);
                                   },
                                   cartella, elimina, duplica, stampante, archivio, chiudi};
  for (int i = 0; i < 9; ++i) {
    p.save();
    p.translate(24 * i, 0);
    p.setClipRect(0, 0, 24, 24);
    disegni[i](p);
    p.restore();
  }
  return img;
}

// ----- logo ---------------------------------------------------------------

// A wooden window with two sashes, drawn in a square of side s.
void logo(QPainter& p, double s) {
  // All coordinates below are in a 100 x 100 space that is scaled to side s; for example, s = 200
  // gives k = 2. The scale builds up on the painter, so each caller gives it a fresh painter.
  p.setRenderHint(QPainter::Antialiasing);
  const double k = s / 100.0;
  p.scale(k, k);
  QLinearGradient fondo(0, 0, 100, 100);
  fondo.setColorAt(0, QColor(40, 95, 70));
  fondo.setColorAt(1, QColor(20, 60, 45));
  p.setPen(Qt::NoPen);
  p.setBrush(fondo);
  p.drawRoundedRect(QRectF(3, 3, 94, 94), 16, 16);

  // Frame.
  QLinearGradient legno(0, 14, 0, 86);
  legno.setColorAt(0, QColor(214, 160, 98));
  legno.setColorAt(1, QColor(160, 102, 48));
  p.setBrush(legno);
  p.setPen(QPen(QColor(95, 55, 20), 1.2));
  p.drawRect(QRectF(20, 14, 60, 72));

  // Glass of the two sashes, with the transoms.
  QLinearGradient cielo(0, 20, 0, 80);
  cielo.setColorAt(0, QColor(150, 205, 245));
  cielo.setColorAt(1, QColor(230, 245, 255));
  p.setBrush(cielo);
  p.setPen(QPen(QColor(95, 55, 20), 1));
  // Two panes per sash. The upper panes are 24 high and the lower ones 31 high; the band from y 44
  // to 49 between them reads as the transom. The band from x 47 to 53 between the sashes holds the
  // handle.
  const QRectF vetri[4] = {QRectF(26, 20, 21, 24), QRectF(53, 20, 21, 24), QRectF(26, 49, 21, 31),
                           QRectF(53, 49, 21, 31)};
  for (const QRectF& v : vetri) p.drawRect(v);
  // Reflections.
  p.setPen(QPen(QColor(255, 255, 255, 170), 2.5, Qt::SolidLine, Qt::RoundCap));
  // Each reflection runs from near the pane's lower left to near its upper right.
  for (const QRectF& v : vetri) p.drawLine(QPointF(v.left() + 5, v.bottom() - 6), QPointF(v.right() - 6, v.top() + 5));
  // Handle.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 200, 90));
  p.drawRoundedRect(QRectF(48.5, 46, 3, 10), 1.5, 1.5);
  // Sill.
  p.setBrush(QColor(225, 225, 215));
  p.drawRect(QRectF(16, 86, 68, 5));
}

// The fill must come before the logo, because the rounded background leaves the corners unpainted.
// A side of 100 gives a scale of 1.
QImage immagineLogo(int lato) {
  QImage img(lato, lato, QImage::Format_RGB32);
  img.fill(SFONDO);
  QPainter p(&img);
  logo(p, lato);
  return img;
}

// ----- cover picture ------------------------------------------------------

void persiana(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.left(), 0, r.right(), 0);
  g.setColorAt(0, QColor(40, 110, 60));
  g.setColorAt(1, QColor(30, 85, 45));
  p.setPen(QPen(QColor(20, 55, 30), 1.2));
  p.setBrush(g);
  p.drawRect(r);
  p.setPen(QPen(QColor(20, 60, 32), 1));
  for (double y = r.top() + 8; y < r.bottom() - 4; y += 6) p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
  p.setPen(QPen(QColor(90, 160, 105), 1));
  for (double y = r.top() + 9; y < r.bottom() - 4; y += 6) p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
  p.setPen(QPen(QColor(20, 55, 30), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(4, 4, -4, -4));
}

// The glass is inset 9 on every side.
void anta(QPainter& p, const QRectF& r) {
  QLinearGradient legno(0, r.top(), 0, r.bottom());
  legno.setColorAt(0, QColor(205, 145, 80));
  legno.setColorAt(1, QColor(150, 92, 40));
  p.setPen(QPen(QColor(90, 52, 20), 1));
  p.setBrush(legno);
  p.drawRect(r);
  const QRectF vetro = r.adjusted(9, 9, -9, -9);
  // The view behind the glass: sky, hills.
  QLinearGradient cielo(0, vetro.top(), 0, vetro.bottom());
  cielo.setColorAt(0, QColor(120, 185, 240));
  cielo.setColorAt(1, QColor(215, 236, 252));
  p.setBrush(cielo);
  p.drawRect(vetro);
  // The hills reach well outside the glass (80 to the left, 60 to the right). The clip trims them
  // to the pane, and restore lifts the clip before the transom is drawn.
  p.save();
  p.setClipRect(vetro);
  QPainterPath colline;
  colline.moveTo(vetro.left() - 80, vetro.bottom());
  colline.cubicTo(vetro.left() - 20, vetro.bottom() - 70, vetro.left() + 50, vetro.bottom() - 40, vetro.right() + 60,
                  vetro.bottom() - 60);
  colline.lineTo(vetro.right() + 60, vetro.bottom());
  colline.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 170, 100));
  p.drawPath(colline);
  p.setPen(QPen(QColor(255, 255, 255, 140), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(vetro.left() + 12, vetro.top() + 60), QPointF(vetro.left() + 45, vetro.top() + 15));
  p.setPen(QPen(QColor(255, 255, 255, 100), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(vetro.left() + 22, vetro.top() + 72), QPointF(vetro.left() + 52, vetro.top() + 30));
  p.restore();
  // Transom bar.
  p.setPen(QPen(QColor(90, 52, 20), 1));
  p.setBrush(legno);
  p.drawRect(QRectF(vetro.left(), vetro.top() + vetro.height() / 3 - 3, vetro.width(), 6));
}

// No fill is needed: fillRect covers the whole image with the wall gradient before anything else.
QImage immagineCopertina() {
  QImage img(400, 300, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Plaster wall with a soft light from the upper left.
  QLinearGradient muro(0, 0, 400, 300);
  muro.setColorAt(0, QColor(244, 226, 196));
  muro.setColorAt(1, QColor(222, 192, 150));
  p.fillRect(img.rect(), muro);
  p.setPen(QPen(QColor(210, 180, 140, 90), 1));
  // Faint courses every 28 pixels from y = 14. The eave brackets below are 12 x 8, one every 36
  // pixels from x = 8.
  for (int y = 14; y < 300; y += 28) p.drawLine(0, y, 400, y);
  // Eaves.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 72, 35));
  p.drawRect(QRectF(0, 0, 400, 12));
  p.setBrush(QColor(95, 55, 25));
  for (int x = 8; x < 400; x += 36) p.drawRect(QRectF(x, 12, 12, 8));

  // Stone surround, frame and two sashes.
  p.setBrush(QColor(214, 210, 200));
  p.setPen(QPen(QColor(170, 165, 155), 1));
  p.drawRect(QRectF(118, 38, 164, 208));
  QLinearGradient telaio(0, 48, 0, 236);
  telaio.setColorAt(0, QColor(190, 130, 70));
  telaio.setColorAt(1, QColor(140, 85, 38));
  p.setBrush(telaio);
  p.setPen(QPen(QColor(90, 52, 20), 1.2));
  p.drawRect(QRectF(128, 48, 144, 188));
  anta(p, QRectF(135, 55, 65, 174));
  anta(p, QRectF(200, 55, 65, 174));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 195, 95));
  p.drawRoundedRect(QRectF(194, 130, 5, 18), 2, 2);

  // Open shutters.
  persiana(p, QRectF(52, 44, 62, 196));
  persiana(p, QRectF(286, 44, 62, 196));

  // Sill and flower box.
  p.setBrush(QColor(228, 225, 216));
  p.setPen(QPen(QColor(170, 165, 155), 1));
  p.drawRect(QRectF(108, 244, 184, 9));
  QLinearGradient vaso(0, 256, 0, 282);
  vaso.setColorAt(0, QColor(190, 90, 50));
  vaso.setColorAt(1, QColor(150, 65, 35));
  p.setBrush(vaso);
  p.setPen(QPen(QColor(110, 45, 25), 1));
  p.drawRect(QRectF(132, 256, 136, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 130, 55));
  // Ten leaf ellipses 13 apart. i % 2 lowers every other one by 3.
  for (int i = 0; i < 10; ++i) p.drawEllipse(QRectF(134 + i * 13, 244 + (i % 2) * 3, 16, 14));
  const QColor fiori[3] = {QColor(220, 40, 60), QColor(245, 110, 150), QColor(250, 250, 250)};
  // Twelve flowers cycling through the three colours. The offset i * 7 % 5 gives 0, 2, 4, 1, 3 for
  // i = 0 to 4, which varies their heights.
  for (int i = 0; i < 12; ++i) {
    p.setBrush(fiori[i % 3]);
    const QPointF c(138 + i * 11, 243 + (i * 7 % 5));
    // Each petal ellipse runs from the centre up to 6 above it. Rotating it by 72 degrees five
    // times fans the petals around c. save and restore around each petal keep the turns from
    // adding up.
    for (int k = 0; k < 5; ++k) {
      p.save();
      p.translate(c);
      p.rotate(72 * k);
      p.drawEllipse(QRectF(-2, -6, 4, 6));
      p.restore();
    }
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(c, 1.6, 1.6);
  }
  return img;
}

// ----- pictures of the add-on settings form --------------------------------
// 200 x 200, shown at the form's top-left corner beside the fields: the
// neutral picture and those of the supplier order module's fields QL (the
// quality of the boxes: a box with a tick) and LT (the cutting length: a bar
// with its dimension line).

const QColor GRIGIO_CAMPI(192, 192, 192);

// Made directly in RGB888, the format the pictures that main writes as BMP are converted to.
QImage immagineCampoVuota() {
  QImage img(200, 200, QImage::Format_RGB888);
  img.fill(GRIGIO_CAMPI);
  return img;
}

QImage immagineQualita() {
  QImage img = immagineCampoVuota();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(64, 64, 64), 6));
  p.setBrush(QColor(230, 230, 230));
  p.drawRect(QRectF(43, 53, 114, 94));
  p.setPen(QPen(QColor(40, 120, 40), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(70, 100), QPointF(95, 125), QPointF(135, 75)}));
  return img;
}

// The bar runs from x 20 to 180. The extension lines rise above its ends, and the dimension line
// at y = 62 ends in two open arrow heads, each 12 long.
QImage immagineLunghezza() {
  QImage img = immagineCampoVuota();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(64, 64, 64), 3));
  p.setBrush(QColor(205, 170, 120));
  p.drawRect(QRectF(20, 92, 160, 26));
  p.setPen(QPen(QColor(64, 64, 64), 2));
  p.drawLine(QPointF(20, 50), QPointF(20, 80));
  p.drawLine(QPointF(180, 50), QPointF(180, 80));
  p.drawLine(QPointF(20, 62), QPointF(180, 62));
  p.drawPolyline(QPolygonF({QPointF(32, 54), QPointF(20, 62), QPointF(32, 70)}));
  p.drawPolyline(QPolygonF({QPointF(168, 54), QPointF(180, 62), QPointF(168, 70)}));
  return img;
}

// A quality of -1 leaves the quality to Qt's default. Each file's outcome is printed, and the
// result is returned so that main can combine them.
bool salva(const QImage& img, const QString& percorso, const char* formato, int qualita = -1) {
  const bool ok = img.save(percorso, formato, qualita);
  std::printf("%s %s\n", ok ? "written" : "FAILED", qPrintable(percorso));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // The application object already exists at this check. A missing folder argument gives exit code
  // 2.
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    return 2;
  }
  const QString dati = QString::fromLocal8Bit(argv[1]);
  // The toolbar, logo and cover are painted in RGB32 and converted to RGB888 before being written
  // as BMP.
  bool ok = salva(barraStrumenti().convertToFormat(QImage::Format_RGB888), dati + "/img/6/toolbar.bmp", "BMP");
  // The call comes before && ok, so every file is still attempted after an earlier failure. With
  // ok first, short-circuiting would skip the rest.
  ok = salva(immagineLogo(100).convertToFormat(QImage::Format_RGB888), dati + "/img/6/logo.bmp", "BMP") && ok;
  ok = salva(immagineCopertina().convertToFormat(QImage::Format_RGB888), dati + "/img/6/005.bmp", "BMP") && ok;
  ok = salva(immagineCampoVuota(), dati + "/img/6/grey.bmp", "BMP") && ok;
  ok = salva(immagineQualita(), dati + "/img/6/MA/QL.bmp", "BMP") && ok;
  ok = salva(immagineLunghezza(), dati + "/img/6/MA/LT.bmp", "BMP") && ok;
  // The documents' logo is 200 x 200 on white, so the logo's scale is 2.
  QImage logoDocumenti(200, 200, QImage::Format_RGB32);
  logoDocumenti.fill(Qt::white);
  {
    QPainter p(&logoDocumenti);
    logo(p, 200);
  }
  ok = salva(logoDocumenti, dati + "/dati/logo_programma.jpg", "JPG", 92) && ok;
  // Exit code 0 only if all seven files were written; otherwise 1.
  return ok ? 0 : 1;
}
