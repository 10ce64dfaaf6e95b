// The microphone's samples, off the audio thread: gathered into pieces of about 20 ms and
// posted to the page, which hands them to the game. It plays nothing.
class SilabeoCapture extends AudioWorkletProcessor {
  constructor() {
    super();
    this.piece = new Float32Array(1024);
    this.filled = 0;
  }

  flush() {
    if (this.filled > 0) this.port.postMessage(this.piece.slice(0, this.filled));
    this.filled = 0;
  }

  process(inputs) {
    const channel = inputs[0] && inputs[0][0];
    if (channel) {
      for (let i = 0; i < channel.length; i++) {
        this.piece[this.filled++] = channel[i];
        if (this.filled === this.piece.length) this.flush();
      }
    }
    return true;
  }
}

registerProcessor('silabeo-capture', SilabeoCapture);
