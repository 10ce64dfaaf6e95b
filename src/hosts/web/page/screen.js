// The canvas: draws the web host's draw lists at the device's pixel ratio, with pictures
// from the SVG files rasterised once per size (as the desktop's picture cache does) and
// text in Andika. Also the first screen, drawn before the game starts.
// A frame is laid in two canvases, as the desktop's software frames keep a base: the sky and
// the list's first items, up to the last that covers the whole view (a background, a veil
// over a still screen), go into a canvas under the game's, laid again only when they change;
// the game's canvas is cleared and gets the rest. So a frame never copies the whole screen.

const KEEP_FRAMES = 600;           // a picture size unused this long is let go
const MOST_BYTES = 96 * 1024 * 1024;  // pixels kept for all picture sizes together

export class Screen {
  constructor(canvas, { onPictureReady, log }) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d');
    // The base, under the game's canvas and the same size; touches go to the game's.
    this.base = document.createElement('canvas');
    this.base.id = 'base';
    this.base.setAttribute('aria-hidden', 'true');
    for (const [k, v] of Object.entries({ display: 'block', position: 'fixed', inset: '0', width: '100vw',
      height: '100vh', pointerEvents: 'none' })) this.base.style[k] = v;
    this.base.style.height = '100dvh';
    canvas.before(this.base);
    this.baseCtx = this.base.getContext('2d', { alpha: false });
    this.baseKey = '';
    this.list = [];   // the frame's items as they come: kept until frameEnd lays them
    this.used = 0;    // how many of them this frame has
    this.onPictureReady = onPictureReady;
    this.log = log;
    this.pictures = new Map();  // name -> { image, state: 'loading' | 'ready' | 'failed' }
    this.rasters = new Map();   // "name|w|h|tint" -> { canvas, used, bytes }
    this.bytes = 0;
    this.frame = 0;
    this.pending = 0;
    this.items = 0;      // sprites and texts of the frame being drawn
    this.lastItems = 0;  // of the last frame drawn, for the tests and the benchmark
    this.capHeights = new Map();  // font pixels -> cap height, to centre capitals as the desktop does
  }

  // Device pixels of the canvas for its CSS size; true when they changed.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(this.canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(this.canvas.clientHeight * ratio));
    if (w === this.canvas.width && h === this.canvas.height) return false;
    this.canvas.width = w;
    this.canvas.height = h;
    this.base.width = w;
    this.base.height = h;
    this.baseKey = '';
    this.rasters.clear();
    this.bytes = 0;
    return true;
  }

  // Starts fetching every picture, so scenes never show half drawn; resolves once each has
  // loaded or failed.
  preload(names) {
    return Promise.all(names.map((name) => this.picture(name).settled));
  }

  picturesPending() { return this.pending; }

  picture(name) {
    let p = this.pictures.get(name);
    if (p) return p;
    const image = new Image();
    let settle;
    p = { image, state: 'loading', settled: new Promise((r) => { settle = r; }) };
    this.pictures.set(name, p);
    this.pending++;
    image.onload = () => {
      p.state = 'ready';
      this.pending--;
      settle();
      this.onPictureReady();
    };
    image.onerror = () => {
      p.state = 'failed';
      this.pending--;
      this.log(1, `Screen: the picture ${name} cannot be loaded`);
      settle();
      this.onPictureReady();
    };
    image.src = `pictures/${encodeURIComponent(name)}.svg`;
    return p;
  }

  frameBegin(ow, oh, bx, by, bw, bh, r, g, b) {
    this.items = 0;
    this.used = 0;
    this.view = { ow, oh, bx, by, bw, bh, r, g, b };
    this.boxWidth = bw;
    this.boxHeight = bh;
  }

  // Kept in a list of reused records: a frame allocates nothing for its items.
  item(kind, name, x, y, w, h, px, r, g, b, a) {
    this.items++;
    let it = this.list[this.used];
    if (!it) { it = {}; this.list[this.used] = it; }
    this.used++;
    Object.assign(it, { kind, name, x, y, w, h, px, r, g, b, a });
  }

  sprite(name, x, y, w, h, r, g, b, a) { this.item('sprite', name, x, y, w, h, 0, r, g, b, a); }

  // A flat rectangle of one colour (a veil, a chart's bar).
  fill(x, y, w, h, r, g, b, a) { this.item('fill', '', x, y, w, h, 0, r, g, b, a); }

  text(text, x, y, w, h, px, r, g, b, a) { this.item('text', text, x, y, w, h, px, r, g, b, a); }

  // An item that hides everything under it: an opaque fill, or sprite with its picture in,
  // over the whole view.
  covers(it) {
    return it.kind !== 'text' && it.a >= 1 && it.x <= 0.5 && it.y <= 0.5 && it.x + it.w >= this.boxWidth - 0.5 &&
      it.y + it.h >= this.boxHeight - 0.5 && (it.kind === 'fill' || this.picture(it.name).state === 'ready');
  }

  frameEnd() {
    const v = this.view;
    let last = -1;
    for (let i = 0; i < this.used; i++) if (this.covers(this.list[i])) last = i;
    // The base is laid again only when what it holds changes.
    let key = `${v.ow}|${v.oh}|${v.bx}|${v.by}|${v.bw}|${v.bh}|${v.r}|${v.g}|${v.b}`;
    for (let i = 0; i <= last; i++) {
      const it = this.list[i];
      key += `|${it.kind}|${it.name}|${it.x}|${it.y}|${it.w}|${it.h}|${it.px}|${it.r}|${it.g}|${it.b}|${it.a}|${it.kind === 'sprite' ? this.picture(it.name).state : ''}`;
    }
    if (key !== this.baseKey) {
      this.baseKey = key;
      const ctx = this.baseCtx;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      if (v.bx > 0 || v.by > 0 || v.bw < v.ow || v.bh < v.oh) {
        ctx.fillStyle = rgb(v.r * 0.72, v.g * 0.72, v.b * 0.72);
        ctx.fillRect(0, 0, v.ow, v.oh);
      }
      ctx.fillStyle = rgb(v.r, v.g, v.b);
      ctx.fillRect(v.bx, v.by, v.bw, v.bh);
      this.lay(ctx, 0, last + 1);
    }
    const ctx = this.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.clearRect(0, 0, v.ow, v.oh);
    this.lay(ctx, last + 1, this.used);
    this.lastItems = this.items;
    this.frame++;
    if (this.frame % 60 === 0 || this.bytes > MOST_BYTES) this.evict();
  }

  // Items from..to-1 of the frame's list into ctx, clipped to the game's box.
  lay(ctx, from, to) {
    if (from >= to) return;
    const v = this.view;
    ctx.save();
    ctx.beginPath();
    ctx.rect(v.bx, v.by, v.bw, v.bh);
    ctx.clip();
    ctx.translate(v.bx, v.by);
    for (let i = from; i < to; i++) {
      const it = this.list[i];
      if (it.kind === 'sprite') this.drawSprite(ctx, it.name, it.x, it.y, it.w, it.h, it.r, it.g, it.b, it.a);
      else if (it.kind === 'fill') this.drawFill(ctx, it.x, it.y, it.w, it.h, it.r, it.g, it.b, it.a);
      else this.drawText(ctx, it.name, it.x, it.y, it.w, it.h, it.px, it.r, it.g, it.b, it.a);
    }
    ctx.restore();
  }

  drawSprite(ctx, name, x, y, w, h, r, g, b, a) {
    if (a <= 0) return;
    const p = this.picture(name);
    if (p.state === 'loading') return;  // drawn again once it arrives
    ctx.globalAlpha = a;
    if (p.state === 'failed') {
      // Loud on purpose, as on the desktop: a missing picture must be noticed.
      ctx.fillStyle = 'rgba(255, 64, 178, 0.85)';
      ctx.fillRect(x, y, w, h);
    } else if (w > this.boxWidth + 1 || h > this.boxHeight + 1) {
      // Larger than the game's box (a background at 4:3): only the part that shows is
      // rasterised, once, at the canvas's own pixels, and copied with no scaling.
      const vx = Math.max(0, Math.round(x)), vy = Math.max(0, Math.round(y));
      const vw = Math.min(this.boxWidth, Math.round(x + w)) - vx, vh = Math.min(this.boxHeight, Math.round(y + h)) - vy;
      if (vw > 0 && vh > 0) {
        const raster = this.raster(name, p.image, vw, vh, r, g, b,
          { x: Math.round(x) - vx, y: Math.round(y) - vy, w: Math.round(w), h: Math.round(h) });
        ctx.drawImage(raster, vx, vy);
      }
    } else {
      // Never rasterised beyond the screen's size: a picture grown past it is stretched.
      const pw = Math.min(Math.max(1, Math.round(w)), this.canvas.width);
      const ph = Math.min(Math.max(1, Math.round(h)), this.canvas.height);
      const raster = this.raster(name, p.image, pw, ph, r, g, b);
      // Within half a pixel of its own size it is drawn at that size: a copy with no scaling.
      if (Math.abs(pw - w) <= 0.5 && Math.abs(ph - h) <= 0.5) ctx.drawImage(raster, Math.round(x), Math.round(y));
      else ctx.drawImage(raster, x, y, w, h);
    }
    ctx.globalAlpha = 1;
  }

  drawFill(ctx, x, y, w, h, r, g, b, a) {
    if (a <= 0) return;
    ctx.globalAlpha = a;
    ctx.fillStyle = rgb(r, g, b);
    ctx.fillRect(x, y, w, h);
    ctx.globalAlpha = 1;
  }

  // The picture at w x h pixels; `part`: the picture drawn at part.w x part.h from part.x,
  // part.y, of which the w x h window at 0, 0 is kept.
  raster(name, image, w, h, r, g, b, part = null) {
    const plain = r >= 0.999 && g >= 0.999 && b >= 0.999;
    const tint = plain ? '' : rgb(r, g, b);
    const at = part ?? { x: 0, y: 0, w, h };
    const key = `${name}|${w}|${h}|${tint}${part ? `|${at.x}|${at.y}|${at.w}|${at.h}` : ''}`;
    let entry = this.rasters.get(key);
    if (!entry) {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const x = c.getContext('2d');
      x.drawImage(image, at.x, at.y, at.w, at.h);
      if (!plain) {
        // The desktop multiplies the picture's colours by the tint and keeps its shape.
        x.globalCompositeOperation = 'multiply';
        x.fillStyle = tint;
        x.fillRect(0, 0, w, h);
        x.globalCompositeOperation = 'destination-in';
        x.drawImage(image, at.x, at.y, at.w, at.h);
      }
      entry = { canvas: c, used: this.frame, bytes: w * h * 4 };
      this.rasters.set(key, entry);
      this.bytes += entry.bytes;
    }
    entry.used = this.frame;
    return entry.canvas;
  }

  evict() {
    const drop = (key, e) => { this.rasters.delete(key); this.bytes -= e.bytes; };
    for (const [key, e] of this.rasters) if (e.used + KEEP_FRAMES < this.frame) drop(key, e);
    if (this.bytes <= MOST_BYTES) return;
    // The least recently drawn go first; what this frame drew stays.
    const byAge = [...this.rasters.entries()].sort((p, q) => p[1].used - q[1].used);
    for (const [key, e] of byAge) {
      if (this.bytes <= MOST_BYTES || e.used >= this.frame - 1) break;
      drop(key, e);
    }
  }

  drawText(ctx, text, x, y, w, h, px, r, g, b, a) {
    if (a <= 0 || !(px > 0)) return;
    const size = Math.min(Math.max(Math.round(px), 4), 400);
    ctx.font = `${size}px Andika, sans-serif`;
    ctx.fillStyle = rgb(r, g, b);
    ctx.globalAlpha = a;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'alphabetic';
    // Lines break only where the text has a newline; the block is centred in the box and
    // the capitals' middle sits at the box's middle.
    const lines = text.split('\n');
    const lineHeight = size * 1.25;
    const cap = this.capHeight(ctx, size);
    const first = y + h / 2 - (lines.length - 1) * lineHeight / 2 + cap / 2;
    lines.forEach((line, i) => ctx.fillText(line, x + w / 2, first + i * lineHeight));
    ctx.globalAlpha = 1;
  }

  // ctx has the font of that size set.
  capHeight(ctx, size) {
    let c = this.capHeights.get(size);
    if (c === undefined) {
      const m = ctx.measureText('H');
      c = m.actualBoundingBoxAscent || size * 0.7;
      this.capHeights.set(size, c);
    }
    return c;
  }

  // The first screen: the sky and one big start button; a tap on it starts the game
  // (and, as browsers require, the sound). `problem`: a line for the grown-up under it (the
  // game could not be kept for offline play). True once drawn with the button's picture.
  // `progress` (0 to 1, or null): the tap is given and the game is arriving; a bar shows how far.
  drawTapToPlay(problem = '', progress = null) {
    const ctx = this.ctx, W = this.canvas.width, H = this.canvas.height;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = rgb(0.93, 0.96, 1.0);
    ctx.fillRect(0, 0, W, H);
    const side = Math.round(Math.min(W, H) * 0.36);
    if (problem) this.drawNotice(problem, W, H, H / 2 + side / 2);
    if (progress !== null) {
      const bw = side * 1.4, bh = Math.max(6, side * 0.06), x = (W - bw) / 2, y = (H + side) / 2 + bh * 2;
      ctx.fillStyle = rgb(0.8, 0.86, 0.93);
      ctx.fillRect(x, y, bw, bh);
      ctx.fillStyle = '#3aa655';
      ctx.fillRect(x, y, bw * Math.min(Math.max(progress, 0), 1), bh);
    }
    const p = this.picture('boton_comenzar');
    if (p.state === 'ready') {
      ctx.drawImage(this.raster('boton_comenzar', p.image, side, side, 1, 1, 1), Math.round((W - side) / 2),
                    Math.round((H - side) / 2));
      return true;
    }
    // Until the picture arrives: a plain round play button.
    ctx.fillStyle = '#3aa655';
    ctx.beginPath();
    ctx.arc(W / 2, H / 2, side / 2, 0, Math.PI * 2);
    ctx.fill();
    ctx.fillStyle = '#fff';
    ctx.beginPath();
    ctx.moveTo(W / 2 - side * 0.14, H / 2 - side * 0.2);
    ctx.lineTo(W / 2 + side * 0.22, H / 2);
    ctx.lineTo(W / 2 - side * 0.14, H / 2 + side * 0.2);
    ctx.fill();
    return false;
  }
}

// While the first scene arrives after the tap: the game's own loading picture `name`, over the
// whole canvas as its overlay covers the screen, and a bar of how far (0 to 1). The first
// screen with the bar until that picture is in. Returns what it drew: the name, or ''.
Screen.prototype.drawLoading = function drawLoading(name, problem, progress) {
  const p = name ? this.picture(name) : null;
  if (!p || p.state !== 'ready') {
    this.drawTapToPlay(problem, progress);
    return '';
  }
  const ctx = this.ctx, W = this.canvas.width, H = this.canvas.height;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  // Covered, not stretched: the middle of the picture, as wide or as tall as the canvas.
  const iw = p.image.naturalWidth || W, ih = p.image.naturalHeight || H;
  const scale = Math.max(W / iw, H / ih);
  const w = Math.round(iw * scale), h = Math.round(ih * scale);
  ctx.drawImage(this.raster(name, p.image, W, H, 1, 1, 1, { x: Math.round((W - w) / 2), y: Math.round((H - h) / 2), w, h }), 0, 0);
  const side = Math.round(Math.min(W, H) * 0.36);
  const bw = side * 1.4, bh = Math.max(6, side * 0.06), x = (W - bw) / 2, y = H - bh * 6;
  ctx.fillStyle = rgb(0.8, 0.86, 0.93);
  ctx.fillRect(x, y, bw, bh);
  ctx.fillStyle = '#3aa655';
  ctx.fillRect(x, y, bw * Math.min(Math.max(progress, 0), 1), bh);
  if (problem) this.drawNotice(problem, W, H, H / 2 + side / 2);
  return name;
};

// Held upright: a device on the sky, turning to lie on its side, and the words for a grown-up.
Screen.prototype.drawTurnDevice = function drawTurnDevice() {
  const ctx = this.ctx, W = this.canvas.width, H = this.canvas.height;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  ctx.fillStyle = rgb(0.93, 0.96, 1.0);
  ctx.fillRect(0, 0, W, H);
  const unit = Math.min(W, H * 0.6) / 10;
  const cx = W / 2, cy = H * 0.4;
  const device = (w, h, colour) => {
    ctx.fillStyle = colour;
    ctx.beginPath();
    ctx.roundRect(-w / 2, -h / 2, w, h, unit * 0.6);
    ctx.fill();
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(-w / 2 + unit * 0.4, -h / 2 + unit * 0.4, w - unit * 0.8, h - unit * 0.8);
  };
  // Upright, faint; then on its side, as it should be held.
  ctx.save();
  ctx.translate(cx, cy);
  ctx.globalAlpha = 0.35;
  device(unit * 3.2, unit * 5.6, '#1d5f8a');
  ctx.globalAlpha = 1;
  device(unit * 5.6, unit * 3.2, '#1d5f8a');
  ctx.fillStyle = '#3aa655';
  ctx.beginPath();
  ctx.arc(0, 0, unit * 0.9, 0, Math.PI * 2);
  ctx.fill();
  // A curved arrow round it: turn.
  ctx.strokeStyle = '#e8504a';
  ctx.lineWidth = unit * 0.45;
  ctx.lineCap = 'round';
  ctx.beginPath();
  ctx.arc(0, 0, unit * 3.6, -Math.PI * 0.85, -Math.PI * 0.25);
  ctx.stroke();
  const tip = -Math.PI * 0.25, r = unit * 3.6;
  ctx.fillStyle = '#e8504a';
  ctx.beginPath();
  ctx.moveTo(Math.cos(tip) * r + unit * 0.9, Math.sin(tip) * r - unit * 0.2);
  ctx.lineTo(Math.cos(tip) * r - unit * 0.5, Math.sin(tip) * r - unit * 0.9);
  ctx.lineTo(Math.cos(tip) * r - unit * 0.1, Math.sin(tip) * r + unit * 0.8);
  ctx.fill();
  ctx.restore();
  this.drawNotice('Gira el dispositivo para jugar', W, H, cy + unit * 3.5, 1.6);
};

// Text in lines that fit the width, centred between `top` and the bottom of the screen.
Screen.prototype.drawNotice = function drawNotice(text, W, H, top, larger = 1) {
  const ctx = this.ctx;
  const ratio = window.devicePixelRatio || 1;
  const size = Math.round(Math.max(14 * ratio, Math.min(W, H) * 0.032) * larger);
  ctx.font = `${size}px Andika, sans-serif`;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillStyle = rgb(0.55, 0.12, 0.1);
  const lines = [];
  let line = '';
  for (const word of text.split(' ')) {
    const next = line ? `${line} ${word}` : word;
    if (line && ctx.measureText(next).width > W * 0.9) { lines.push(line); line = word; } else line = next;
  }
  if (line) lines.push(line);
  const step = size * 1.3;
  const first = (top + H) / 2 - (lines.length - 1) * step / 2;
  lines.forEach((l, i) => ctx.fillText(l, W / 2, first + i * step));
};

function rgb(r, g, b) {
  const c = (v) => Math.round(Math.min(Math.max(v, 0), 1) * 255);
  return `rgb(${c(r)}, ${c(g)}, ${c(b)})`;
}
