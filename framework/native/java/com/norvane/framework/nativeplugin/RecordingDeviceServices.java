package com.norvane.framework.nativeplugin;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * The desktop's device services: each call is recorded with the host's clock ("vibrate 10 85" at
 * 1234 ms), the screen answers with set metrics, and a method named by {@link #failOn} throws on its
 * next call, so that the host can see how a failing device is handled. The host reads the record
 * back through the static methods.
 */
public final class RecordingDeviceServices implements DeviceServices {
    private static RecordingDeviceServices recorder;

    private final List<String> calls = new ArrayList<>();
    private final List<Long> times = new ArrayList<>();
    private final Set<String> failing = new HashSet<>();
    private int width;
    private int height;
    private float density = 1f;

    private RecordingDeviceServices() {}

    /** Milliseconds on the host's clock; the desktop host binds it. */
    private static native long hostTimeMillis();

    /** Installs a fresh recorder as the listeners' device services. */
    public static synchronized void install(int screenWidth, int screenHeight, float screenDensity) {
        recorder = new RecordingDeviceServices();
        setScreen(screenWidth, screenHeight, screenDensity);
        Devices.install(recorder);
    }

    public static synchronized void setScreen(int screenWidth, int screenHeight, float screenDensity) {
        installed().width = screenWidth;
        installed().height = screenHeight;
        installed().density = screenDensity;
    }

    /** The next call of the device method {@code method} throws an IllegalStateException. */
    public static synchronized void failOn(String method) {
        installed().failing.add(method);
    }

    public static synchronized String[] recordedCalls() {
        return installed().calls.toArray(new String[0]);
    }

    /** The host-clock time of each recorded call, in milliseconds. */
    public static synchronized long[] recordedTimes() {
        final List<Long> t = installed().times;
        final long[] out = new long[t.size()];
        for (int i = 0; i < out.length; ++i) out[i] = t.get(i);
        return out;
    }

    private static RecordingDeviceServices installed() {
        if (recorder == null) throw new IllegalStateException("the recording device services are not installed");
        return recorder;
    }

    private void record(String method, String call) {
        synchronized (RecordingDeviceServices.class) {
            if (failing.remove(method)) throw new IllegalStateException(method + " fails on purpose");
            calls.add(call);
            times.add(hostTimeMillis());
        }
    }

    @Override
    public void vibrate(int milliseconds, int amplitude) {
        record("vibrate", "vibrate " + milliseconds + " " + amplitude);
    }

    @Override
    public void cancelVibration() {
        record("cancelVibration", "cancelVibration");
    }

    @Override
    public boolean hasVibrator() {
        record("hasVibrator", "hasVibrator");
        return true;
    }

    @Override
    public int screenWidth() {
        record("screenWidth", "screenWidth");
        return width;
    }

    @Override
    public int screenHeight() {
        record("screenHeight", "screenHeight");
        return height;
    }

    @Override
    public float screenDensity() {
        record("screenDensity", "screenDensity");
        return density;
    }
}
